// Every benchmark runs in its own temporary HOME and XDG folders, set up
// before main, so that no run reads or writes the user's own settings.
#include "tests/support/TestEnvironment.h"

namespace {
const orvo::test::TestEnvironment benchEnvironment;
}
