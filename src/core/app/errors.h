#pragma once
// Errors that end a handler and reach the user through the application's error
// display (a plain message box with the error's text).

#include <QString>
#include <stdexcept>

namespace kov {

class UserError : public std::runtime_error {
 public:
  explicit UserError(const QString &message)
      : std::runtime_error(message.toStdString()), m_message(message) {}
  const QString &message() const { return m_message; }

 private:
  QString m_message;
};

// A text that was expected to hold a number does not.
class ConversionError : public UserError {
 public:
  using UserError::UserError;
};

// A database statement failed; the message is the engine's error text.
class DbError : public UserError {
 public:
  using UserError::UserError;
};

// A file could not be read or written.
class FileError : public UserError {
 public:
  using UserError::UserError;
};

}  // namespace kov
