// The welcome screen as shipped: play shows only once both terms are accepted, leads to the
// lobby, the texts come from the translations, and its handlers leave with it.
#include <string>
#include <vector>

#include "LobbyWorld.h"
#include "support/RowName.h"

namespace lobby_test {
namespace {

const std::string kCard = kWelcomeCard;
const std::string kPlay = kCard + "/PlayButton";
const std::string kInfo = kCard + "/Info";

// Toggles flipped one after the other, and whether play shows after each flip.
struct ToggleRow {
    const char* name;
    bool privacyOn, termsOn;  // as the scene starts them
    bool playAtStart;
    std::vector<std::pair<const char*, bool>> flips;  // toggle, play shown afterwards
};

class WelcomeToggles : public LobbyWorld, public ::testing::WithParamInterface<ToggleRow> {};

TEST_P(WelcomeToggles, PlayShowsExactlyWhileBothAreOnAndInfoOtherwise) {
    const ToggleRow& row = GetParam();
    LoadWelcomeScreen(row.privacyOn, row.termsOn);
    Step(kFrame);
    EXPECT_EQ(Shown(kPlay), row.playAtStart);
    EXPECT_EQ(Shown(kInfo), !row.playAtStart);
    int step = 0;
    for (auto [toggle, play] : row.flips) {
        ++step;
        engine::ui::Toggle* t = Toggle(toggle);
        t->SetIsOn(!t->isOn());
        EXPECT_EQ(Shown(kPlay), play) << "after flip " << step << " of " << toggle;
        EXPECT_EQ(Shown(kInfo), !play) << "after flip " << step << " of " << toggle;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Welcome, WelcomeToggles,
    ::testing::Values(
        ToggleRow{"PrivacyFirst",
                  false,
                  false,
                  false,
                  {{"PrivacyToggle", false}, {"TermsToggle", true}, {"PrivacyToggle", false}}},
        ToggleRow{"TermsFirst",
                  false,
                  false,
                  false,
                  {{"TermsToggle", false}, {"PrivacyToggle", true}, {"TermsToggle", false}}},
        ToggleRow{"OneOnAtStart", true, false, false, {{"TermsToggle", true}}},
        ToggleRow{"BothOnAtStart",
                  true,
                  true,
                  true,
                  {{"TermsToggle", false}, {"TermsToggle", true}, {"PrivacyToggle", false}}}),
    ::test::RowName{});

class Welcome : public LobbyWorld {};

TEST_F(Welcome, TextsAreTranslatedAndPlayAsksForTheLobbyOncePerClick) {
    ASSERT_TRUE(Translation::LoadFromText(GameTranslations(), Language::Pl));
    LoadWelcomeScreen(true, true);
    Step(kFrame);
    EXPECT_EQ(TextAt("WelcomeCanvas/SafeArea/Header"), "Witaj w Station Siege");
    EXPECT_EQ(TextAt(kCard + "/PrivacyButton/Label"), "Akceptuję politykę prywatności");
    EXPECT_EQ(TextAt(kCard + "/TermsButton/Label"), "Akceptuję regulamin");
    EXPECT_EQ(TextAt(kPlay + "/Label"), "Graj");
    EXPECT_EQ(TextAt(kInfo), "Zaakceptuj politykę prywatności i regulamin, aby zagrać.");

    Button(kPlay)->Press();
    EXPECT_EQ(lobbyRequests, 1);
    Button(kPlay)->Press();
    EXPECT_EQ(lobbyRequests, 2);
    // Neither page button asks for the lobby; each opens its own page.
    Button(kCard + "/PrivacyButton")->Press();
    Button(kCard + "/TermsButton")->Press();
    EXPECT_EQ(lobbyRequests, 2);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://station-siege.example/privacy-policy",
                                                "https://station-siege.example/terms-of-service"}));
}

TEST_F(Welcome, TheScreenTakesItsHandlersWithItWhenItGoes) {
    LoadWelcomeScreen(true, true);
    Step(kFrame);
    std::vector<engine::ui::Toggle*> toggles = {Toggle("PrivacyToggle"), Toggle("TermsToggle")};
    std::vector<engine::ui::Button*> buttons = {Button(kPlay), Button(kCard + "/PrivacyButton"),
                                                Button(kCard + "/TermsButton")};
    for (auto* t : toggles) ASSERT_EQ(t->onValueChanged.listenerCount(), 1u);
    for (auto* b : buttons) ASSERT_EQ(b->onClick.listenerCount(), 1u);

    // The controller's object goes; the widgets, moved out from under it first, stay.
    engine::GameObject* canvas = scene->Find("WelcomeCanvas");
    canvas->Find("SafeArea")->SetParent(&scene->CreateObject("Keeper"), false);
    canvas->Destroy();
    Step(kFrame);
    for (auto* t : toggles) EXPECT_EQ(t->onValueChanged.listenerCount(), 0u);
    for (auto* b : buttons) EXPECT_EQ(b->onClick.listenerCount(), 0u);

    // Widgets that went first are left alone (the sanitizer build sees any touch).
    LoadWelcomeScreen();
    Step(kFrame);
    canvas = scene->Find("WelcomeCanvas");
    engine::GameObject& early = scene->CreateObject("Early");
    canvas->Find("SafeArea")->SetParent(&early, false);
    early.Destroy();
    Step(kFrame);
    canvas->Destroy();
    Step(kFrame);
}

}  // namespace
}  // namespace lobby_test
