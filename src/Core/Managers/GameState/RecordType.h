#pragma once
// What the save reader and writer know of one kind of saved record.
#include <memory>
#include <string_view>

#include "Core/Managers/GameState/JsonConverters/SaveJson.h"

namespace Core::Managers::GameState {

/// Describes a record type of the saved game: its name and how it is read from and written to
/// JSON. A record type `T` provides `static constexpr std::string_view TypeName`,
/// `static T FromJson(const SaveJson&)` (throws on a value of the wrong shape) and
/// `SaveJson ToJson() const`. One descriptor exists per type, so descriptors compare by address.
class RecordType {
public:
    template <class T>
    static const RecordType& Of() {
        static const RecordType type(T::TypeName, &ReadAs<T>, &WriteAs<T>);
        return type;
    }

    std::string_view Name() const { return _name; }

    /// A new record built from `value`, which is not null. Throws on a value of the wrong shape.
    std::shared_ptr<const void> Read(const JsonConverters::SaveJson& value) const {
        return _read(value);
    }

    /// The JSON form of `record`, which must be of this type.
    JsonConverters::SaveJson Write(const void* record) const { return _write(record); }

    RecordType(const RecordType&) = delete;
    RecordType& operator=(const RecordType&) = delete;

private:
    using Reader = std::shared_ptr<const void> (*)(const JsonConverters::SaveJson&);
    using Writer = JsonConverters::SaveJson (*)(const void*);

    RecordType(std::string_view name, Reader read, Writer write)
        : _name(name), _read(read), _write(write) {}

    template <class T>
    static std::shared_ptr<const void> ReadAs(const JsonConverters::SaveJson& value) {
        return std::make_shared<const T>(T::FromJson(value));
    }
    template <class T>
    static JsonConverters::SaveJson WriteAs(const void* record) {
        return static_cast<const T*>(record)->ToJson();
    }

    std::string_view _name;
    Reader _read;
    Writer _write;
};

}  // namespace Core::Managers::GameState
