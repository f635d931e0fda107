#pragma once

namespace yomba {

// How a sound is played: asynchronous returns at once, synchronous when the sound has ended.
// The values are the ones the sound service has always been given.
enum class SoundMode : int { Async = 1, Sync = 2 };

// Every sound of the game.
enum class Sound {
    RollDice, // each die thrown
    BigCheer, // a straight scored as such
    Yes,      // a Yomba scored, or a Yomba bonus
    Ooh,      // a Dumper score of 23 or more
    Dummy,    // five of a kind put elsewhere while the Yomba row is open
    Bummer,   // a score of 0
    Doubled,  // a doubled score
    Doh,      // a click on a row that cannot take the dice
    NiceG,    // the extra upper bonus reached
    YouMiss,  // the upper bonus out of reach
    Yftuyy,   // a game finished without using the doubler
    Awww,     // the average fell with the game just played
    Clap,     // the average rose with it
    Tyfpy,    // the program closes
};

struct SoundEntry {
    const char* name; // the file name as it is asked for; six carry no ".wav"
    SoundMode mode;
};

// The one table of sound names and modes.
constexpr SoundEntry soundEntry(Sound sound)
{
    switch (sound) {
    case Sound::RollDice:
        return {"Rolldice.wav", SoundMode::Async};
    case Sound::BigCheer:
        return {"BigCheer", SoundMode::Sync};
    case Sound::Yes:
        return {"Yes", SoundMode::Sync};
    case Sound::Ooh:
        return {"Ooh.wav", SoundMode::Sync};
    case Sound::Dummy:
        return {"Dummy", SoundMode::Sync};
    case Sound::Bummer:
        return {"Bummer.wav", SoundMode::Sync};
    case Sound::Doubled:
        return {"Doubled.wav", SoundMode::Sync};
    case Sound::Doh:
        return {"doh.wav", SoundMode::Sync};
    case Sound::NiceG:
        return {"NiceG", SoundMode::Sync};
    case Sound::YouMiss:
        return {"YouMiss", SoundMode::Sync};
    case Sound::Yftuyy:
        return {"YFTUYY.wav", SoundMode::Sync};
    case Sound::Awww:
        return {"Awww.wav", SoundMode::Async};
    case Sound::Clap:
        return {"Clap.wav", SoundMode::Async};
    case Sound::Tyfpy:
        return {"TYFPY", SoundMode::Sync};
    }
    return {"", SoundMode::Async};
}

} // namespace yomba
