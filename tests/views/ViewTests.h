#pragma once
// Each test class of this folder registers itself here; main runs them all.
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace tarvo::test {

using TestFactory = std::function<std::unique_ptr<QObject>()>;
std::vector<TestFactory>& ViewTestRegistry();

template <typename T>
struct RegisterViewTest {
  RegisterViewTest() {
    ViewTestRegistry().push_back([] { return std::make_unique<T>(); });
  }
};

}  // namespace tarvo::test
