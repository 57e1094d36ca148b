#pragma once
// A folder the order does not know: refused.
#include <QWidget>
