#pragma once
// Event handlers run their steps each on its own guard: a step that fails is skipped and the
// handler goes on with the next one, and nothing escapes into the caller or the event loop.

#include <concepts>
#include <exception>
#include <type_traits>
#include <utility>

namespace platform
{

namespace detail
{
void reportSkippedStep(const char* what) noexcept;
}

/// Runs one step; an exception it throws is swallowed (and logged for the developer).
/// Returns false when the step returned false ("stop here") and true otherwise, a failed step included.
template <std::invocable Step> bool runGuarded(Step&& step) noexcept
{
    try {
        if constexpr (std::is_convertible_v<std::invoke_result_t<Step>, bool>)
            return static_cast<bool>(std::forward<Step>(step)());
        else
            std::forward<Step>(step)();
    } catch (const std::exception& error) {
        detail::reportSkippedStep(error.what());
    } catch (...) {
        detail::reportSkippedStep("unknown exception");
    }
    return true;
}

/// Runs the steps in order, each guarded by runGuarded(). A step that returns false ends the run
/// (the handler's "stop here"); a step that throws does not.
template <std::invocable... Steps> void runGuardedSteps(Steps&&... steps) noexcept
{
    (void)(runGuarded(std::forward<Steps>(steps)) && ...);
}

} // namespace platform
