#pragma once
// A fresh, empty scratch folder for the running test, named after it so that tests running
// side by side never share one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace test {

inline std::filesystem::path FolderForThisTest(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "siege-" + prefix + "-" + (info ? info->test_suite_name() : "test") + "-" +
                       (info ? info->name() : "x") + "-" + std::to_string(::getpid());
    // Parameterised test names hold a slash; the folder stays one level deep.
    for (char& c : name)
        if (c == '/')
            c = '_';
    auto path = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

}  // namespace test
