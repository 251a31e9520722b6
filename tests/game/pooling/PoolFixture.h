/*
 * Builds the world that the pool manager tests share: a scratch folder with two templates, a host
 * that reads assets from it, and a scene holding the manager with its Idle and Container objects.
 * The constructor writes the files, fills the registry and the outer container, and only then
 * loads the scene, because loading draws on all of them. Clones of the bullet template carry a
 * probe that records its injected service and its wake-up hooks.
 */
#pragma once
// A pool manager in a loaded scene, cloning templates written to a scratch assets folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Core/Managers/Pooling/ObjectPoolManager.h"
#include "Core/Managers/ShellRegistration.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/host/FrameHost.h"
#include "support/TestFolder.h"

namespace pooling_test {

/// A service of the outer scope that clones must be given.
struct Greeting {
    std::string text = "hello";
};

/// Records what the container gave it and whether it woke.
class PoolProbe : public engine::Component {
public:
    // Keeps the address rather than a copy, so that a test can tell whether the clone got the
    // fixture's own instance.
    void Construct(Greeting& given) { greeting = &given; }
    Greeting* greeting = nullptr;
    int created = 0;
    int enabled = 0;
    engine::Vec3 createdAt{};  // the world position its creation hook saw

protected:
    void OnCreate() override {
        ++created;
        // The position is taken inside the hook, because by the time a test looks, the clone could
        // have been moved.
        createdAt = transform().position();
    }
    void OnEnable() override { ++enabled; }
};

class PoolFixture : public ::testing::Test {
protected:
    // Static because it runs as the initialiser of root, before the rest of the fixture exists. It
    // also makes the Templates folder, without which WriteAsset could not open its files.
    static std::filesystem::path MakeScratch() {
        auto path = ::test::FolderForThisTest("pool");
        std::filesystem::create_directories(path / "Templates");
        return path;
    }

    PoolFixture() {
        WriteAsset("Templates/Bullet",
                   R"({"name": "Bullet", "components": [{"type": "PoolProbe"}]})");
        WriteAsset("Templates/Plain", R"({"name": "Plain"})");

        RegisterShellServices(registry, assets);
        // The type name has to be registered before a bullet is cloned, as the template's JSON
        // refers to the probe by this name.
        registry.Register<PoolProbe>("PoolProbe");
        outer.BindInstance(*loader);
        outer.BindInstance(greeting);
        // Both instances are bound before the container is built and passed to the loader as the
        // scene's outer scope.
        outer.Build();
        scene = &loader->LoadSceneFromJson(nlohmann::json::parse(R"({"objects": [
            {"name": "Pools", "components": [{"type": "ObjectPoolManager", "rootObject": "Idle"}]},
            {"name": "Idle"},
            {"name": "Container", "transform": {"position": [10, 0, 0]}}
        ]})"),
                                           "Test", "Test.json", &outer);
        manager = scene->Find("Pools")->GetComponent<Core::Managers::Pooling::ObjectPoolManager>();
        idle = scene->Find("Idle");
        container = scene->Find("Container");
    }
    ~PoolFixture() override {
        std::error_code ec;
        // The form with an error code does not throw when the folder cannot be removed, which
        // matters in a destructor.
        std::filesystem::remove_all(root, ec);
    }

    void WriteAsset(const std::string& path, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed by the end of the statement
        // and can be read straight away.
        std::ofstream(root / (path + ".json")) << text;
    }

    const Core::Managers::Pooling::ObjectPoolManager::Pool& PoolOf(
        const engine::content::TemplateRef& templ) {
        const auto* pool = manager->PoolOf(templ);
        EXPECT_NE(pool, nullptr);
        static const Core::Managers::Pooling::ObjectPoolManager::Pool empty({}, 0);
        return pool ? *pool : empty;
    }

    // The order of these members matters: the folder must exist before the host takes it as asset
    // root, and the references below are bound from the host.
    std::filesystem::path root = MakeScratch();
    engine::host::FrameHost host{{.systems = engine::host::Systems::Scenes, .assetRoot = root}};
    engine::Runtime& runtime = host.runtime();
    engine::content::ComponentRegistry& registry = host.registry();
    engine::content::AssetDatabase& assets = host.assets();
    engine::content::SceneLoader* loader = &host.scenes();
    Greeting greeting;
    engine::di::Container outer;
    engine::Scene* scene = nullptr;
    Core::Managers::Pooling::ObjectPoolManager* manager = nullptr;
    engine::GameObject* idle = nullptr;
    engine::GameObject* container = nullptr;
    const engine::content::TemplateRef bullet{"Templates/Bullet"};
    const engine::content::TemplateRef plain{"Templates/Plain"};
};

}  // namespace pooling_test
