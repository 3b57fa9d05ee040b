#include "net/connection_check.h"

namespace net {

bool ChecksAvailable() { return true; }

}  // namespace net
