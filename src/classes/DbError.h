#pragma once

#include <stdexcept>
#include <string>

// The one error type of the data layer: a failed open, prepare, bind or step of SQLite,
// carrying the engine's message. Data access lets it reach the screen's guard or turns it
// into the result code its callers expect.
class DbError : public std::runtime_error
{
public:
    explicit DbError(const std::string &message, int code = 1) : std::runtime_error(message), m_code(code) {}
    int code() const { return m_code; }

private:
    int m_code;
};
