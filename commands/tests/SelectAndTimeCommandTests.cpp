#include "commands/tests/CommandsTesting.h"

namespace MvTesting {
namespace {

}  // namespace
}  // namespace MvTesting
