// Expectations shared by the connection-check tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "net/check_text.h"
#include "net/connection_check.h"

namespace net_test {

// The result has this kind, and its message in both languages starts with
// the text of that kind (the text that tells the user what to fix).
inline void ExpectResult(net::Service service, const net::CheckResult& result, net::CheckKind kind) {
    EXPECT_EQ(result.kind, kind) << "detail: " << result.detail;
    const TextPair& text = net::ResultText(service, result);
    for (int language : {0, 1}) {
        EXPECT_EQ(net::ResultMessage(service, result, language).rfind(Tr(text, language), 0), 0u);
    }
}

}  // namespace net_test
