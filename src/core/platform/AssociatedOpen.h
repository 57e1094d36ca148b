#pragma once
// What became of opening a file with the program the desktop associates
// with its type.
#include <string>

namespace tarvo {

struct AssociatedOpen {
  enum class Outcome {
    Started,     // the program was started on the file
    NotStarted,  // a program is associated but could not be started
    NoOther,     // the desktop associates this program itself with the type, or none
  } outcome = Outcome::NoOther;
  std::string problem;  // UTF-8, with NotStarted: which program, and why it did not start
};

}  // namespace tarvo
