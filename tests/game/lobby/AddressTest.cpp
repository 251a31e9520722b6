// The three web addresses of the welcome screen and the lobby menu come from the translations;
// only an http or https address that names a host is ever handed to the device, and every
// other one (a missing translation included) is refused with a warning naming its key.
#include <optional>
#include <string>
#include <vector>

#include "LobbyWorld.h"
#include "support/RowName.h"

namespace lobby_test {
namespace {

struct AddressRow {
    const char* name;
    std::optional<std::string> address;  // the translation of every address key; none: absent
    bool opened;
};

class TranslatedAddresses : public LobbyWorld, public ::testing::WithParamInterface<AddressRow> {
protected:
    struct Page {
        const char* key;
        std::string button;
    };
    const std::vector<Page> pages = {
        {"privacy:policy:url", std::string(kWelcomeCard) + "/PrivacyButton"},
        {"terms:of:service:url", std::string(kWelcomeCard) + "/TermsButton"},
        {"rate:us:url:android", std::string(kMenuCard) + "/RateUsButton"},
    };
};

TEST_P(TranslatedAddresses, OnlyWebAddressesWithAHostAreOpened) {
    const AddressRow& row = GetParam();
    nlohmann::json links = nlohmann::json::array();
    // Something stays in the table, so a missing address is missing from a loaded table.
    links.push_back({{"Ids", "game:site:url"}, {"En", "https://station-siege.example/"}});
    if (row.address)
        for (const Page& page : pages) links.push_back({{"Ids", page.key}, {"En", *row.address}});
    ASSERT_TRUE(Translation::LoadFromText(nlohmann::json{{"Links", links}}.dump(), Language::En));

    LoadWelcomeScreen(true, true);
    engine::Scene* welcomeScene = scene;
    LoadLobby();
    engine::Scene* lobbyScene = scene;
    views->SwitchInView<MenuController>(true);
    Step(kFrame);

    for (const Page& page : pages) {
        opened.clear();
        capture.Clear();
        scene = page.button.rfind("Welcome", 0) == 0 ? welcomeScene : lobbyScene;
        Button(page.button)->Press();
        if (row.opened) {
            EXPECT_EQ(opened, std::vector<std::string>{*row.address}) << page.key;
            EXPECT_EQ(Logged(page.key), 0u) << page.key;
        } else {
            EXPECT_TRUE(opened.empty()) << page.key << " opened " << opened.front();
            EXPECT_EQ(Logged(page.key), 1u) << page.key;
            EXPECT_EQ(Logged(row.address ? "is not an http or https address"
                                         : "No translation holds the address"),
                      1u)
                << page.key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lobby, TranslatedAddresses,
    ::testing::Values(AddressRow{"Https", "https://station-siege.example/privacy-policy", true},
                      AddressRow{"Http", "http://station-siege.example/terms", true},
                      AddressRow{"SchemeInCapitals", "HTTPS://Station-Siege.example/rate", true},
                      AddressRow{"Ftp", "ftp://station-siege.example/policy.txt", false},
                      AddressRow{"Script", "javascript:alert(1)", false},
                      AddressRow{"LocalFile", "file:///etc/passwd", false},
                      AddressRow{"Empty", "", false},
                      AddressRow{"MissingTranslation", std::nullopt, false},
                      AddressRow{"NoHost", "https:///privacy-policy", false},
                      AddressRow{"SchemeAlone", "http://", false}),
    ::test::RowName{});

}  // namespace
}  // namespace lobby_test
