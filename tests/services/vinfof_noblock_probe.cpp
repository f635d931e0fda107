// A program without the version block.
int main()
{
    return 0;
}
