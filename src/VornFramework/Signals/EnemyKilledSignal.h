#pragma once

namespace VornFramework::Signals {

/// An enemy of the running wave died.
class EnemyKilledSignal {};

}  // namespace VornFramework::Signals
