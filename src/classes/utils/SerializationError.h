#pragma once

#include <stdexcept>
#include <string>

// Raised when a value cannot be written in its stored text form, or when a stored text is no such form
// (bad Base64, bad or oversized zlib stream, truncated or hostile AMF3). Its callers turn it into an
// empty value or let it reach the screen's guard.
class SerializationError : public std::runtime_error
{
public:
    explicit SerializationError(const std::string &message) : std::runtime_error(message) {}
};
