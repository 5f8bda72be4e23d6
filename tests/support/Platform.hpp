#pragma once
// What the system under the tests can do. The web build's tests run under node as a
// single process: no child processes, and file locks that always succeed (the page
// keeps its store in the browser and takes no lock).

namespace testing_support {

#ifdef __EMSCRIPTEN__
inline constexpr bool kCanStartProcesses = false;
inline constexpr bool kHasFileLocks = false;
#else
inline constexpr bool kCanStartProcesses = true;
inline constexpr bool kHasFileLocks = true;
#endif

inline constexpr const char* kNoProcessesReason = "this build cannot start another process";
inline constexpr const char* kNoFileLocksReason = "this build's file system has no locks";

}  // namespace testing_support
