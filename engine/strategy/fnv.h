#pragma once

#include <cstddef>
#include <cstdint>

namespace yomba::strategy {

// 64-bit FNV-1a. It needs no library and any change of a single byte changes it, which is what a
// rules fingerprint and a check against damaged files ask for; it is no defence against forgery.
class Fnv1a {
public:
    void add(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            m_hash ^= bytes[i];
            m_hash *= 1099511628211ull;
        }
    }
    // The value as 8 little-endian bytes, so that the hash does not depend on the machine.
    void addNumber(std::int64_t value)
    {
        unsigned char bytes[8];
        for (int i = 0; i < 8; ++i)
            bytes[i] = static_cast<unsigned char>(static_cast<std::uint64_t>(value) >> (8 * i));
        add(bytes, sizeof bytes);
    }
    std::uint64_t value() const { return m_hash; }

private:
    std::uint64_t m_hash = 14695981039346656037ull;
};

} // namespace yomba::strategy
