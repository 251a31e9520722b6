#pragma once

namespace Core::Signals {

/// A local day boundary has passed since the last check.
class DailyResetSignal {};

}  // namespace Core::Signals
