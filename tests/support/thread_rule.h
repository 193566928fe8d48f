// Checks the GUI-thread rule: each named call, made from another thread, must raise
// ThreadAccessingUIException.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <thread>
#include <utility>

#include "framework/runtime/exceptions.h"

namespace testing_support {

using NamedCall = std::pair<const char*, std::function<void()>>;

inline void ExpectEachRefusedOffGuiThread(std::span<const NamedCall> calls) {
  for (const NamedCall& entry : calls) {
    bool refused = false;
    std::thread([&refused, &entry] {
      try {
        entry.second();
      } catch (const fw::ThreadAccessingUIException&) {
        refused = true;
      }
    }).join();
    EXPECT_TRUE(refused) << entry.first;
  }
}

}  // namespace testing_support
