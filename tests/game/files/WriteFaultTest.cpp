// Every file the game writes meets a missing folder, a denied folder, a full disk, a failing
// device and a crash just before the new file takes the old one's place: each time the file
// written before stays whole, the failure is logged (a crash logs nothing; the next start
// simply finds the old file), and the next write that meets no fault goes through.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/host/FrameHost.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/gamestate/StoreTestFixture.h"
#include "support/RowName.h"
#include "support/TestFiles.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::platform::WriteStep;
using ::test::ReadFile;

// One of the game's writers, its file in a scratch folder. Each Write() writes a version of
// the file different from the one before.
class Writer {
public:
    virtual ~Writer() = default;
    virtual fs::path File() const = 0;
    virtual void Write() = 0;
};

class PreferencesWriter : public Writer {
public:
    explicit PreferencesWriter(const fs::path& folder) : _store(folder / "prefs.json") {}
    fs::path File() const override { return _store.file(); }
    void Write() override {
        _store.SetInt("CurrentLanguage", ++_value);
        _store.Save();
    }

private:
    engine::platform::PreferenceStore _store;
    int _value = 0;
};

// The game state store over its real collaborators; it writes when the game goes to the
// background, one more second of play each time.
class SavedGameWriter : public Writer {
public:
    explicit SavedGameWriter(const fs::path& folder)
        : _store({&_playtime}, _backgrounding, _quit, _migrations, _playtime, _bus,
                 {folder, "1.2.3", true}) {
        _bus.DeclareSignal<Core::Signals::GameLoadedSignal>();
        _bus.DeclareSignal<Core::Signals::SaveGameSignal>();
        _store.Initialize();
        _playtime.Initialize();
        _store.LoadState();
        _bus.Fire(Core::Signals::GameLoadedSignal{});
    }
    ~SavedGameWriter() override {
        _store.Dispose();
        _playtime.Dispose();
    }
    fs::path File() const override { return _store.SaveFilePath(); }
    void Write() override {
        _frame.deltaTime = 1.0f;
        _tick.Invoke(++_second);
        _backgrounding.Invoke();
    }

protected:
    engine::di::SignalBus _bus;
    engine::Event<> _backgrounding, _quit;
    engine::Event<std::int64_t> _tick;
    engine::FrameTime _frame;
    Core::Managers::GameState::Migrations::TestMigrationTo1 _migrationTo1;
    Core::Managers::GameState::Migrations::MigrationManager _migrations{{&_migrationTo1}};
    Core::Managers::PlaytimeManager _playtime{_bus, _tick, _frame};
    Core::Managers::GameState::GameStateManager _store;
    std::int64_t _second = 1'700'000'000;
};

// A saved game downloaded from the cloud replaces the local one.
class CloudCopyWriter : public SavedGameWriter {
public:
    using SavedGameWriter::SavedGameWriter;
    void Write() override {
        const std::string text = Core::Managers::GameState::test::SaveText(++_second, "12.5");
        _store.OverrideLocalSaveState(Core::Managers::GameState::test::Bytes(text));
    }
};

// A headless renderer draws a frame of a colour that changes with every shot.
class ScreenshotWriter : public Writer {
public:
    explicit ScreenshotWriter(const fs::path& folder)
        : _file(folder / "shot.png"),
          _host({.systems = engine::host::Systems::Renderer, .window = {.width = 8, .height = 8}}) {
        engine::Scene& scene = _host.runtime().CreateScene("Shot");
        _camera = &scene.CreateObject("Camera").AddComponent<engine::render::Camera>();
    }
    fs::path File() const override { return _file; }
    void Write() override {
        _shade += 0.125f;
        _camera->backgroundColor = {_shade, 0, 0, 1};
        _host.Step(0.02f);
        _host.renderer().DrawFrame(_host.runtime());
        _host.renderer().SaveScreenshot(_file);
    }

private:
    fs::path _file;
    engine::host::FrameHost _host;
    engine::render::Camera* _camera = nullptr;
    float _shade = 0;
};

struct WriterRow {
    const char* name;
    std::function<std::unique_ptr<Writer>(const fs::path& folder)> make;
};

template <class T>
WriterRow Row(const char* name) {
    return {name, [](const fs::path& folder) { return std::make_unique<T>(folder); }};
}

// A fault at one step of the write: an error number the step fails with, or a crash.
struct FaultRow {
    const char* name;
    WriteStep step;
    int code;  // 0: the process dies at this step
};

class FaultAt : public engine::platform::WriteFaults {
public:
    explicit FaultAt(const FaultRow& fault) : _fault(fault) {}
    int Before(WriteStep step, const fs::path&) override {
        if (step != _fault.step)
            return 0;
        if (_fault.code == 0)
            _exit(kCrashed);
        return _fault.code;
    }
    static constexpr int kCrashed = 86;

private:
    FaultRow _fault;
};

class WriteFaultTest : public ::testing::TestWithParam<std::tuple<WriterRow, FaultRow>> {
protected:
    void SetUp() override { _folder = ::test::FolderForThisTest("faults"); }
    void TearDown() override {
        engine::platform::InjectWriteFaults(nullptr);
        fs::remove_all(_folder);
    }

    // Everything in the folder but the writer's file.
    std::vector<std::string> Others(const fs::path& file) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(_folder))
            if (entry.path() != file)
                names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path _folder;
};

TEST_P(WriteFaultTest, KeepsThePreviousFileWholeAndLogsTheFailure) {
    const auto& [writerRow, fault] = GetParam();
    engine::log::Capture capture;
    std::unique_ptr<Writer> writer = writerRow.make(_folder);
    const fs::path file = writer->File();
    writer->Write();
    ASSERT_TRUE(fs::exists(file)) << "the first write made no file";
    const std::string previous = ReadFile(file);
    ASSERT_EQ(Others(file), std::vector<std::string>{});
    capture.Clear();

    FaultAt faults(fault);
    if (fault.code == 0) {
        // Crashes in a copy of this process, which dies just before its rename.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::platform::InjectWriteFaults(&faults);
            writer->Write();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == FaultAt::kCrashed)
            << "the write never reached the rename";
        EXPECT_EQ(ReadFile(file), previous);
        EXPECT_EQ(Others(file).size(), 1u) << "the dead write's new file stays until the next";
    } else {
        engine::platform::InjectWriteFaults(&faults);
        writer->Write();
        engine::platform::InjectWriteFaults(nullptr);
        EXPECT_EQ(ReadFile(file), previous);
        EXPECT_EQ(Others(file), std::vector<std::string>{});
        bool logged = false;
        for (const auto& line : capture.Lines())
            logged |= line.level == engine::LogLevel::Error &&
                      line.text.find(file.string()) != std::string::npos &&
                      line.text.find(std::strerror(fault.code)) != std::string::npos;
        EXPECT_TRUE(logged) << "no error naming the file and the cause among:\n"
                            << ::testing::PrintToString(capture.Texts());
    }

    // The same writer carries on once the fault is gone, and clears what a crash left.
    writer->Write();
    EXPECT_NE(ReadFile(file), previous);
    EXPECT_EQ(Others(file), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    EveryWriter, WriteFaultTest,
    ::testing::Combine(::testing::Values(Row<PreferencesWriter>("Preferences"),
                                         Row<SavedGameWriter>("SavedGame"),
                                         Row<CloudCopyWriter>("CloudCopy"),
                                         Row<ScreenshotWriter>("Screenshot")),
                       ::testing::Values(FaultRow{"FolderMissing", WriteStep::Create, ENOENT},
                                         FaultRow{"AccessDenied", WriteStep::Create, EACCES},
                                         FaultRow{"DiskFull", WriteStep::Write, ENOSPC},
                                         FaultRow{"IoError", WriteStep::Flush, EIO},
                                         FaultRow{"CrashBeforeRename", WriteStep::Rename, 0})),
    ::test::RowName{});

}  // namespace
