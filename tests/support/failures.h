#pragma once

#include <exception>
#include <string>

namespace celvo::test {

/// The text of the exception that `operation` throws; "ok" when it throws none.
template <class Operation>
std::string failureOf(Operation operation) {
  try {
    operation();
  } catch (const std::exception& failure) {
    return failure.what();
  }
  return "ok";
}

}  // namespace celvo::test
