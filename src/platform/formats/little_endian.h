#pragma once

#include <QtEndian>

#include <array>
#include <string>

namespace dolvex {

/// Appends each number as wide as its type, with its least significant byte first.
template <typename... Numbers>
void appendNumbers(std::string& target, Numbers... numbers)
{
    std::array<char, (sizeof(Numbers) + ...)> bytes{};
    char* next = bytes.data();
    ((qToLittleEndian(numbers, next), next += sizeof(Numbers)), ...);
    target.append(bytes.data(), bytes.size());
}

} // namespace dolvex
