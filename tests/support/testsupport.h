#pragma once

// Test support for window tests: the core helpers, with a QApplication as the test's application.
#include <QApplication>

#undef BRIMVALE_TEST_APPLICATION
#define BRIMVALE_TEST_APPLICATION QApplication

#include "coretestsupport.h"
