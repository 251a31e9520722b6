#pragma once
// Readable case names for table-driven tests. Passed as the last argument of
// INSTANTIATE_TEST_SUITE_P, it makes ctest list "Suite/Test.Case/MissingFile" instead of an
// index followed by a dump of the row's bytes.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace test {

/// Names a row: `NameOf(row)` when the row's own namespace declares one, else the row's
/// `name` (or `what`) member, else the row itself when it is text or a number; a tuple (from
/// testing::Combine) joins the names of its parts with '_'. Every run of characters a test
/// name may not hold becomes one '_'. A row that names to nothing takes its index.
struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        std::string name = Clean(Of(info.param));
        return name.empty() ? std::to_string(info.index) : name;
    }

    template <class Row>
    static std::string Of(const Row& row) {
        if constexpr (requires { NameOf(row); }) {
            return std::string(NameOf(row));
        } else if constexpr (requires { row.name; }) {
            return std::string(row.name);
        } else if constexpr (requires { row.what; }) {
            return std::string(row.what);
        } else if constexpr (std::is_convertible_v<const Row&, std::string_view>) {
            return std::string(std::string_view(row));
        } else if constexpr (std::is_same_v<Row, bool>) {
            return row ? "true" : "false";
        } else if constexpr (std::is_arithmetic_v<Row>) {
            std::ostringstream out;
            out << row;
            return out.str();
        } else if constexpr (requires { std::tuple_size<Row>::value; }) {
            return JoinParts(row, std::make_index_sequence<std::tuple_size_v<Row>>());
        } else {
            static_assert(sizeof(Row) == 0, "give the row a name member or a NameOf function");
            return {};
        }
    }

private:
    template <class Tuple, std::size_t... I>
    static std::string JoinParts(const Tuple& row, std::index_sequence<I...>) {
        std::string out;
        ((out += (I == 0 ? "" : "_") + Of(std::get<I>(row))), ...);
        return out;
    }

    static std::string Clean(std::string_view text) {
        std::string out;
        bool gap = false;
        for (char c : text) {
            bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            if (!keep) {
                gap = true;
                continue;
            }
            if (gap && !out.empty())
                out += '_';
            gap = false;
            out += c;
        }
        return out;
    }
};

}  // namespace test
