// The run-time error a call stops with, as the fatal message would name it.
#pragma once

#include <string>

#include "platform/runtime_error.h"

namespace testing_support {

// "no error" when the call returns normally.
template <typename Call>
std::string ErrorOf(Call&& call) {
  try {
    call();
  } catch (const platform::RuntimeError& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace testing_support
