#pragma once

namespace Core::Signals {

/// The interface language was changed.
class LanguageChangedSignal {};

}  // namespace Core::Signals
