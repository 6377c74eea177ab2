/*
 * Builds the demo in code each time its scene is loaded: the dialog registry first, then the world
 * of sprites, then the canvas with its widgets. Small helpers create one object each and return
 * the part that the builders go on to set up. What moves afterwards is left to endless tweens, to
 * the tab controller and to a DemoDirector, which is given the wave bar and its percentage text.
 */
#include "app/DemoScene.h"

#include <memory>
#include <string>

#include "app/DemoArt.h"
#include "app/DemoDirector.h"
#include "dialogs/DialogPrefabs.h"
#include "dialogs/DialogSkin.h"
#include "dialogs/OpenDialogBtn.h"
#include "dialogs/UiParts.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/ImageFilled.h"
#include "screens/TabButton.h"
#include "screens/TabContent.h"
#include "screens/TabController.h"
#include "screens/TweenUltis.h"

namespace Tavrin::Plumeward {
namespace {

using namespace Engine;
using Panekit::DialogSkin;
using Panekit::SkinColor;
namespace UiParts = Panekit::UiParts;

constexpr Vec2 kPanel{980, 860};
constexpr Vec2 kBar{800, 64};
// Three tabs with gaps of 14 take 3 * 290 + 2 * 14 = 898 units, which fits the panel's width of
// 980; a wider tab or a fourth one must be checked against it.
constexpr Vec2 kTab{290, 110};

// The order counts within one layer only: the coins (1) are drawn over the bird (0), both in
// "Gameplay". The renderer is returned so that callers can reach its object and transform.
SpriteRenderer* Sprite(const char* name, DemoArt::SpriteRef sprite, const char* layer, int order, Vec3 position) {
  auto* object = SceneObject::Create(name);
  object->transform().SetLocalPosition(position);
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->SetSprite(std::move(sprite));
  renderer->SetSortingLayerName(layer);
  renderer->sortingOrder = order;
  return renderer;
}

void BuildWorld() {
  auto* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetLocalPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  // Half the height of the view: 2 * 9.6 = 19.2 units, the height of the sky.
  camera->orthographicSize = 9.6f;
  camera->backgroundColor = Color::Hex(0x5AB3F0);

  Sprite("Sky", DemoArt::Sky(), "Background", 0, {0, 0, 0});
  // Down to the bottom of the view, 19.2 units tall around 0.
  Sprite("Hills", DemoArt::Hills(), "Background", 1, {0, -9.6f + 6.0f, 0});

  // Gives the renderer a picture before the animator has chosen one. BirdFrames must return at
  // least one frame; the shared pointer is copied out before the temporary vector is gone.
  SpriteRenderer* bird = Sprite("Bird", DemoArt::BirdFrames()[0], "Gameplay", 0, {-0.6f, 3.4f, 0});
  auto controller = std::make_shared<AnimatorController>();
  controller->name = "Bird";
  AnimationClip flap;
  flap.name = "Flap";
  flap.length = 0.45f;
  flap.frames = DemoArt::BirdFrames();
  controller->animationClips.push_back(flap);
  AnimatorLayer layer;
  layer.states.push_back({"Flap", "Flap", 1, ""});
  controller->layers.push_back(layer);
  bird->gameObject().AddComponent<Animator>()->SetController(controller);
  // -1 repeats for ever and Yoyo plays every second loop backwards: from 3.4 up to 4.0 in 0.9 s,
  // then down again in the next 0.9 s.
  Tweens::MoveLocalY(bird->transform(), 4.0f, 0.9f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

  // The x and y of each coin; y is the low point of its bobbing, which reaches 0.3 higher.
  const float coins[][2] = {{-3.4f, 1.0f}, {2.6f, 1.6f}, {3.6f, 0.6f}};
  for (const auto& c : coins) {
    SpriteRenderer* coin = Sprite("Coin", DemoArt::Coin(), "Gameplay", 1, {c[0], c[1], 0});
    Tweens::MoveLocalY(coin->transform(), c[1] + 0.3f, 0.7f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  }
}

// Box and alignment together line the captions up with the bars. A box 300 wide at x -250 spans
// -400 to -100, so text on its left starts where the 800 wide bar does; the one at 250, aligned
// right, ends at 400 with the bar.
Text* Caption(Transform& parent, const char* name, std::string_view text, int size, Vec2 box, Vec2 at,
              TextAnchor alignment = TextAnchor::MiddleLeft) {
  UiParts::LabelStyle style;
  style.fontSize = size;
  style.bold = true;
  style.alignment = alignment;
  return UiParts::Label(parent, name, text, style, box, at);
}

// The groove is the parent and carries the ImageFilled, while its child is the part that grows.
// The fill must be of the Filled type before an amount has any effect, and it starts at 0 so that
// the bar is empty until the director's first step.
ImageFilled* WaveBar(Transform& panel, Vec2 at) {
  UiImage* groove = UiParts::Image(panel, "Wave Bar", DialogSkin::Groove(kBar), kBar, at);
  UiImage* fill = UiParts::Image(groove->transform(), "Fill", DialogSkin::BarFill(SkinColor::Orange, kBar), kBar);
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Horizontal;
  fill->fillOrigin = FillOrigin::Left;
  fill->SetFillAmount(0);
  // The fill is only a picture, so it is kept out of pointer hits.
  fill->raycastTarget = false;
  auto* bar = groove->gameObject().AddComponent<ImageFilled>();
  bar->SetFilledImage(fill);
  return bar;
}

void VolumeSlider(Transform& panel, Vec2 at) {
  UiParts::SkinSlider(panel, "Music Slider", SkinColor::Green, kBar, at)->SetValue(0.65f);
}

// Each button is tied to its page through `content`, and one controller on the panel switches
// between them. Names and blurbs are read with the same index, so both arrays and the loop's count
// must change together.
void Tabs(Transform& panel, float y) {
  SceneObject* holder = &UiParts::Rect(panel, "Tabs", {kPanel.x, kTab.y}, {0, y})->gameObject();
  // Centred 120 below the row of tabs: with the row at 390 its lower edge is 335, and the page's
  // upper edge is 270 + 45 = 315, which leaves 20 between them.
  RectTransform* pages = UiParts::Rect(panel, "Pages", {kPanel.x - 120, 90}, {0, y - 120});
  const char* names[] = {"Guns", "Skills", "Shield"};
  const char* blurbs[] = {"Merge two of a level into the next", "Passive skills make every shot count",
                          "Repair and upgrade the wall"};
  std::vector<TabButton*> buttons;
  for (int i = 0; i < 3; ++i) {
    // Centres the row on the middle tab: i of 0, 1 and 2 gives x of -304, 0 and 304.
    const float x = (static_cast<float>(i) - 1) * (kTab.x + 14);
    UiImage* face = UiParts::Image(holder->transform(), names[i], DialogSkin::Tab(SkinColor::Purple, kTab, false), kTab,
                                   {x, 0});
    auto* tab = face->gameObject().AddComponent<TabButton>();
    tab->tabImage = face;
    UiParts::LabelStyle style;
    style.fontSize = 46;
    style.bold = true;
    style.color = Color::White();
    style.outline = DialogSkin::Edge(SkinColor::Purple);
    tab->btnText = UiParts::Label(face->transform(), "Label", names[i], style, kTab, {0, 4});
    RectTransform* page = UiParts::Stretched(pages->transform(), std::string(names[i]) + " Page");
    tab->content = page->gameObject().AddComponent<TabContent>();
    // The controller shows the selected page once it starts; none shows before.
    page->gameObject().SetActive(false);
    UiParts::LabelStyle body;
    body.fontSize = 38;
    UiParts::Label(page->transform(), "Text", blurbs[i], body, {kPanel.x - 120, 90});
    buttons.push_back(tab);
  }
  auto* controller = panel.gameObject().AddComponent<TabController>();
  // Handed over after the loop, when each button has its image, text and page.
  controller->SetTabs(buttons, buttons[0], holder);
  TabController::Looks looks;
  // The same sprite the faces were built with, so the tabs already wear it before the controller
  // acts.
  looks.idleSprite = DialogSkin::Tab(SkinColor::Purple, kTab, false);
  looks.hoverSprite = DialogSkin::Tab(SkinColor::Blue, kTab, true);
  looks.selectedSprite = DialogSkin::Tab(SkinColor::Purple, kTab, true);
  looks.idleColor = Color::Hex(0xDDD4EE);
  looks.activeTextColor = Color::White();
  looks.inactiveTextColor = Color::Hex(0xEDE6F7);
  controller->SetLooks(looks);
}

void BuildScreen() {
  Canvas* canvas = Canvas::Create("Demo Canvas");
  Transform& root = canvas->transform();

  UiParts::LabelStyle title;
  title.fontSize = 120;
  title.bold = true;
  title.color = Color::White();
  title.outline = Color::Hex(0x2B4C7E);
  title.shadow = true;
  UiParts::Label(root, "Title", "PLUMEWARD", title, {1000, 150}, {0, 800});
  UiParts::LabelStyle subtitle;
  subtitle.fontSize = 44;
  subtitle.color = Color::Hex(0x1E3A63);
  subtitle.bold = true;
  UiParts::Label(root, "Subtitle", "dialogs, widgets and tweens", subtitle, {1000, 70}, {0, 700});

  UiImage* panelImage = UiParts::Image(root, "Panel", DialogSkin::Panel(kPanel), kPanel, {0, -480});
  Transform& panel = panelImage->transform();
  Tabs(panel, kPanel.y / 2 - 40);

  Caption(panel, "Wave Label", "Wave 3", 44, {300, 60}, {-250, 110});
  // Kept for the director, whose first step replaces the "0%" with 12%.
  Text* percent = Caption(panel, "Wave Percent", "0%", 44, {300, 60}, {250, 110}, TextAnchor::MiddleRight);
  ImageFilled* bar = WaveBar(panel, {0, 40});
  Caption(panel, "Music Label", "Music", 44, {300, 60}, {-250, -50});
  VolumeSlider(panel, {0, -120});

  // Two buttons 400 wide at -215 and 215 leave a gap of 30 between them.
  Button* play = UiParts::SkinButton(panel, "Play", SkinColor::Green, "PLAY", {400, 150}, {-215, -300});
  Button* quit = UiParts::SkinButton(panel, "Quit", SkinColor::Red, "QUIT", {400, 150}, {215, -300});
  auto* opener = quit->gameObject().AddComponent<Panekit::OpenDialogBtn>();
  opener->dialogType = Panekit::DialogType::QuitGame;
  // Asks to take the place of an open dialog, since the director's message is often up; the
  // message itself is shown only when no other dialog is.
  opener->dialogShow = Panekit::ShowType::REPLACE_CURRENT;

  auto* director = SceneObject::Create("Demo")->AddComponent<DemoDirector>();
  director->waveBar = bar;
  director->waveText = percent;
  // The director runs this routine, though it scales the Play button, whose transform it is given
  // as a plain pointer.
  director->StartRoutine(TweenUltis::ScaleBlinkLoop(&play->transform(), 1.06f, 1.0f, 0.35f, 0.6f, true));
}

// The registry comes before the screen, whose Quit button and director ask for dialogs by type.
void BuildDemo(const Panekit::DialogTypesSO* dialogs) {
  Panekit::RegisterGenericDialogTemplates();
  Panekit::CreateDialogRegistry(dialogs);
  BuildWorld();
  BuildScreen();
}

}  // namespace

// Builds nothing yet: the function runs when the scene is loaded. It holds just the table's
// address, hence the lifetime asked for in the header; RunGame's catalogue outlives the
// application and so meets it.
void RegisterDemoScene(SceneManager& scenes, const Panekit::DialogTypesSO& dialogs) {
  scenes.Register(std::string(kDemoScene), [table = &dialogs] { BuildDemo(table); });
}

}  // namespace Tavrin::Plumeward
