#pragma once
// One entry's record in the saved game, of whatever record type its service uses.
#include <memory>
#include <utility>

#include "Core/Managers/GameState/RecordType.h"

namespace Core::Managers::GameState {

/// A shared, immutable record of any record type (see RecordType), or none. Copies share the
/// record. Services check the type with As<T>() before they use a record.
class SaveRecord {
public:
    /// No record (a JSON null in the file).
    SaveRecord() = default;

    /// A record holding `value`.
    template <class T>
    static SaveRecord Of(T value) {
        return SaveRecord(RecordType::Of<T>(), std::make_shared<const T>(std::move(value)));
    }

    /// A record of `type` read from `value`; none when `value` is null. Throws on a value of
    /// the wrong shape.
    static SaveRecord Read(const RecordType& type, const JsonConverters::SaveJson& value) {
        if (value.is_null())
            return {};
        return SaveRecord(type, type.Read(value));
    }

    bool HasValue() const { return _value != nullptr; }

    /// The record's type, or null when there is no record.
    const RecordType* Type() const { return _type; }

    /// The record when it is a `T`, else null.
    template <class T>
    const T* As() const {
        return _type == &RecordType::Of<T>() ? static_cast<const T*>(_value.get()) : nullptr;
    }

    /// The record's JSON form; null when there is no record.
    JsonConverters::SaveJson ToJson() const {
        return _value ? _type->Write(_value.get()) : JsonConverters::SaveJson();
    }

private:
    SaveRecord(const RecordType& type, std::shared_ptr<const void> value)
        : _type(&type), _value(std::move(value)) {}

    const RecordType* _type = nullptr;
    std::shared_ptr<const void> _value;
};

}  // namespace Core::Managers::GameState
