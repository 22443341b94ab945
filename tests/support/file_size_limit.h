#pragma once
// A full disk, simulated: a file-size limit makes the kernel refuse a write as a full disk would, even
// for root. The limit holds for the whole process, so the writing runs in a child of the test.

#include <cstddef>
#include <functional>
#include <string>

namespace testing_support {

/// Runs `body` in a forked child whose files may not grow beyond `bytes`, and returns the text that
/// `body` returned (what it saw: an error message, the log). A body that throws reports "threw: …"; one
/// that dies reports how.
std::string RunWithFileSizeLimit(size_t bytes, const std::function<std::string()>& body);

}  // namespace testing_support
