/*
 * Builds the board with its slots, the automatic spawner and the HUD parts that work them, and
 * wires them together through their public fields. BuildBoard hangs the slots under one
 * controller, which gets them in nodeList and a ray mask for their layer. BuildBoardHud binds its
 * button to an existing spawner, so BuildAutoSpawner has to run first.
 */
#include "content/BoardPrefab.h"

#include "board/AutoSpawnGun.h"
#include "board/AutoSpawnGunBtn.h"
#include "board/BoardController.h"
#include "board/DeleteButton.h"
#include "board/Node.h"
#include "content/BoardArt.h"
#include "content/GameIcons.h"
#include "content/GameLayers.h"
#include "dialogs/DialogSkin.h"
#include "dialogs/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::SceneObject;
using Engine::Transform;
using Engine::Vec2;
using Engine::Vec3;
using Panekit::DialogSkin;
using Panekit::SkinColor;
namespace UiParts = Panekit::UiParts;

// Under the units (their own orders start at 0) on the Gameplay layer.
constexpr int kTileOrder = -20;
// Between the tiles and the units, so the ring lies on the slot but under whoever stands there.
constexpr int kRingOrder = -10;
constexpr float kIcon = 100;

Node* MakeNode(Transform& board, NodeType type, Vec3 at) {
  const bool battle = type == NodeType::Battle;
  SceneObject* o = SceneObject::Create(battle ? "Battle Slot" : "Reserve Slot", &board);
  // Must be the layer that BuildBoard puts in rayLayer, or the controller's mask would leave the
  // slot out.
  o->SetLayer(GameLayer::Board);
  // A world position, not one relative to the board, so the slots land on BoardLayout's
  // coordinates wherever the parent stands.
  o->transform().SetPosition(at);
  // The hit area has its own size, apart from the drawn tile's, so either can change alone.
  o->AddComponent<Engine::BoxCollider2D>(battle ? BoardLayout::kBattleHitSize : BoardLayout::kReserveHitSize);
  auto* tile = o->AddComponent<Engine::SpriteRenderer>();
  tile->SetSortingLayerName("Gameplay");
  tile->sortingOrder = kTileOrder;
  tile->SetSprite(battle ? BoardArt::BattleTile() : BoardArt::ReserveTile());
  Node* node = o->AddComponent<Node>();
  node->nodeType = type;
  node->state = NodeState::Empty;
  node->spawnPos = battle ? BoardLayout::kSpawnPos : BoardLayout::kReserveSpawnPos;
  return node;
}

}  // namespace

BoardController* BuildBoard(Transform* parent) {
  SceneObject* root = SceneObject::Create("Board", parent);
  auto* board = root->AddComponent<BoardController>();
  board->rayLayer = Engine::LayerMask::Of(GameLayer::Board);
  // Battle slots come first, lane by lane, then the reserve slots row by row. This order sets each
  // slot's index in nodeList, so swapping the loops would renumber them.
  for (float y : BoardLayout::kLanes)
    for (float x : BoardLayout::kBattleColumns)
      board->nodeList.emplace_back(MakeNode(root->transform(), NodeType::Battle, {x, y, 0}));
  for (float y : BoardLayout::kReserveRows)
    for (float x : BoardLayout::kReserveColumns)
      board->nodeList.emplace_back(MakeNode(root->transform(), NodeType::Static, {x, y, 0}));

  SceneObject* ring = SceneObject::Create("Selection", &root->transform());
  auto* sprite = ring->AddComponent<Engine::SpriteRenderer>();
  sprite->SetSortingLayerName("Gameplay");
  sprite->sortingOrder = kRingOrder;
  sprite->SetSprite(BoardArt::SelectionRing());
  // Starts hidden and is given no position here, so it has to be moved to a slot when it is shown.
  ring->SetActive(false);
  board->selectionMarker = ring;
  return board;
}

AutoSpawnGun* BuildAutoSpawner(float spawnPeriod, Transform* parent) {
  auto* spawner = SceneObject::Create("Auto Spawner", parent)->AddComponent<AutoSpawnGun>();
  spawner->spawnPeriod = spawnPeriod;
  return spawner;
}

BoardHud BuildBoardHud(Transform& hudRoot, AutoSpawnGun& spawner) {
  BoardHud hud;
  const Vec2 size = BoardLayout::kAutoSpawnSize;

  Engine::Button* autoButton = UiParts::SkinButton(hudRoot, "Auto Spawn", SkinColor::Blue, "", size,
                                                   BoardLayout::kAutoSpawnAt);
  auto* autoSpawn = autoButton->gameObject().AddComponent<AutoSpawnGunBtn>();
  autoSpawn->background = autoButton->GetComponent<Engine::UiImage>();
  autoSpawn->activeSprite = DialogSkin::Button(SkinColor::Green, size);
  // The colour and size the button was made with, so it begins in its inactive look.
  autoSpawn->inactiveSprite = DialogSkin::Button(SkinColor::Blue, size);
  Transform& face = autoButton->transform();
  // With raycastTarget off, the pointer passes through the picture to the button beneath. The
  // preview and the cooldown bar do the same.
  UiParts::Image(face, "Icon", BoardArt::AutoSpawnIcon(kIcon), {kIcon, kIcon}, {-34, 20})->raycastTarget = false;
  // The gun it buys next to the sign, once it has bought one.
  Engine::UiImage* preview = UiParts::Image(face, "Preview", nullptr, {kIcon * 0.84f, kIcon * 0.84f}, {58, 22});
  preview->raycastTarget = false;
  preview->gameObject().SetActive(false);
  autoSpawn->previewIcon = preview;
  autoSpawn->findIcon = GameIcon;
  Engine::UiImage* cooldown = UiParts::Image(face, "Cooldown", nullptr, {size.x - 40, 18}, {0, -56});
  cooldown->raycastTarget = false;
  cooldown->SetColor(Engine::Color::Hex(0xFFFFFF, 0.8f));
  // A filled image shows only a part of itself, here from side to side, so the bar can grow or
  // shrink without being resized.
  cooldown->type = Engine::ImageType::Filled;
  cooldown->fillMethod = Engine::FillMethod::Horizontal;
  autoSpawn->cooldownImage = cooldown;
  // Called after the sprites, the images and findIcon are set, so that they are in place for
  // whatever the binding reads.
  autoSpawn->Bind(spawner);
  // A click calls the spawner itself, not AutoSpawnGunBtn.
  autoButton->onClick.Add(&spawner, &AutoSpawnGun::AutoSpawnTrigger);
  hud.autoSpawn = autoSpawn;

  const float bin = BoardLayout::kBinSize;
  // The bin is a plain image that carries a DeleteButton, not a skin button, and no click listener
  // is added to it here.
  Engine::UiImage* binImage =
      UiParts::Image(hudRoot, "Delete", DialogSkin::Button(SkinColor::Red, {bin, bin}), {bin, bin}, BoardLayout::kBinAt);
  UiParts::Image(binImage->transform(), "Bin", BoardArt::BinIcon(bin * 0.7f), {bin * 0.7f, bin * 0.7f}, {0, 8})
      ->raycastTarget = false;
  hud.bin = binImage->gameObject().AddComponent<DeleteButton>();
  return hud;
}

}  // namespace Tavrin::Plumeward
