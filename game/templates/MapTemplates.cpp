/*
 * Turns Tiled maps into game objects and checks the map files without building them. A stage
 * number goes through MapRule to a layout name; the layout is loaded, cost-checked and cached, and
 * its objects go one by one to the builder registered for their class. The builders share a
 * MapPlacement, which turns Tiled pixels into world units centred on the map, and hand markers,
 * areas and the board to the current GameplayContext, which should exist before a map is built.
 * The checks gather their findings as text, so one run can report many.
 */
#include "game/templates/MapTemplates.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/io/AssetLocator.h"
#include "engine/io/AssetPaths.h"
#include "engine/io/DataError.h"
#include "engine/io/JsonFile.h"
#include "engine/io/TiledMap.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/DataGame.h"
#include "game/core/TuningRegistry.h"
#include "game/economy/FarmerQuest.h"
#include "game/economy/FarmerShop.h"
#include "game/economy/FarmerTemplate.h"
#include "game/economy/QuestStage.h"
#include "game/economy/QuestStageTemplate.h"
#include "game/economy/UnlockBridge.h"
#include "game/economy/UnlockFollowLevel.h"
#include "game/harvest/AutoSorting.h"
#include "game/harvest/FruitGenerator.h"
#include "game/player/ArrowDirection.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/WorldCanvas.h"
#include "game/ui/kit/PanelKit.h"
#include "game/wiring/GameplayContext.h"

namespace game {

namespace {
using engine::GameObject;
using engine::TiledObject;
using engine::Vec2;
using engine::Vec3;

// Turns Tiled's pixels into world units. Properties such as spaceX and spaceY are in world units
// already and are not divided by it.
constexpr float kPx = MapTemplates::kPixelsPerUnit;
constexpr engine::Color kPlaqueRim{0.29f, 0.165f, 0.086f, 1};

// The art name doubles as the object's name and as the path under art/ without its extension. `at`
// is a world point even under a moved parent: an area and its picture are both given the same
// centre.
engine::SpriteRenderer* Sprite(GameObject& parent, const std::string& art, Vec3 at, Vec2 size, const std::string& layer,
                               int order) {
    GameObject* o = parent.engine().CreateObject(art, &parent.transform());
    o->transform().SetPosition(at);
    auto* s = o->AddComponent<engine::SpriteRenderer>();
    s->sprite.image = "art/" + art + ".svg";
    s->sprite.size = size;
    s->sortingLayer = layer;
    s->sortingOrder = order;
    return s;
}

// Fills a rectangle with square tiles of the given size, centred on the rectangle.
void Tiles(GameObject& parent, const std::string& art, Vec3 topLeft, Vec2 size, float tile, const std::string& layer,
           int order) {
    // Taking off 0.01 keeps a rounding error from adding a tile: 6.0001 units at 2 a tile still
    // give 3, not 4. A width of 5 gives ceil(2.49) = 3, and a tiny rectangle still gets one tile.
    int nx = std::max(1, static_cast<int>(std::ceil(size.x / tile - 0.01f)));
    int ny = std::max(1, static_cast<int>(std::ceil(size.y / tile - 0.01f)));
    // The tiles are squeezed to fit the rectangle exactly: 5 units in 3 tiles makes them about
    // 1.67 wide.
    float w = size.x / nx, h = size.y / ny;
    // The pictures are 0.02 larger than their cells, so neighbours overlap instead of leaving a
    // hairline gap. Rows go down from the top edge by subtracting, because world y points up.
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j)
            Sprite(parent, art, {topLeft.x + w * (i + 0.5f), topLeft.y - h * (j + 0.5f), 0}, {w + 0.02f, h + 0.02f},
                   layer, order);
}

// A white label on a wooden name board at a world point, the kind that stands in front of the
// building or the barrier it names: it reads on grass, sand and water alike and stays white for what
// fades it. `size` is the board's; the label keeps clear of its pegs.
engine::Text* Plaque(GameObject& parent, const std::string& name, Vec3 at, Vec2 size, float fontSize) {
    // Two below the popups' order, so an open popup covers the boards.
    GameObject* canvas = engine::ui::MakeCanvas(&parent, name, PopupTemplates::kSortingOrder - 2);
    canvas->transform().SetPosition(at);
    auto* place = canvas->AddComponent<WorldCanvas>();
    GameObject* content = engine::ui::MakeRect(canvas, "Content", {0, 0}, {0, 0}, {}, size);
    place->content = content->GetComponent<engine::RectTransform>();
    engine::ui::AddImage(content, "art/ui/kit/sign_plank.svg")->raycastTarget = false;
    // Stretched to the board's corners, so its size is relative to the board: on a board of 330 by
    // 100 the text gets 270 by 78.
    GameObject* label = engine::ui::MakeRect(content, "Text", {0, 0}, {1, 1}, {0, 3}, {-60, -22});
    engine::Text* text = engine::ui::AddText(label, "", fontSize);
    text->raycastTarget = false;
    // A long translation stays on one line and shrinks to fit, down to the smallest readable size.
    text->wrap = false;
    text->bestFit = true;
    text->minFontSize = PanelKit::kReadableSize;
    text->rimWidth = 3;
    text->rimColor = kPlaqueRim;
    return text;
}

// What is wrong with a map object's "art" name, a picture in art/, or "".
std::string ArtProblem(const std::filesystem::path& assetsDir, const std::string& art) {
    // An empty name passes, because an area may go without a picture.
    return art.empty() ? "" : engine::AssetPaths::PathProblemUnder(assetsDir / "art", art + ".svg");
}

// The object's "art" property (`fallback` when missing), refused when it names no place in art/.
std::string ArtOf(const TiledObject& o, const MapPlacement& m, const std::string* fallback) {
    // A null fallback makes the property required, as for decorations. Areas pass an empty string,
    // which leaves them without a picture when the property is missing.
    std::string art = fallback ? o.properties.StringOr("art", *fallback) : o.properties.RequireString("art");
    if (std::string problem = ArtProblem(engine::AssetsRoot(), art); !problem.empty())
        throw engine::DataError(m.map.file, o.path + ".properties.art", "a picture's name in art/ (" + problem + ")");
    return art;
}

// The collider is not made a trigger, so it blocks the way, whereas the areas call SetTrigger and
// merely sense a touch.
GameObject* Solid(MapPlacement& m, const TiledObject& o, const std::string& name) {
    GameObject* g = m.root.engine().CreateObject(name, &m.root.transform());
    g->transform().SetPosition(m.Centre(o));
    g->AddComponent<engine::BoxCollider>()->SetSize(m.Size(o));
    return g;
}

// The collider takes the whole rectangle, while the pictures run in a single row along its longer
// side, one unit thick and centred on the shorter one.
void BuildWall(const TiledObject& o, MapPlacement& m) {
    GameObject* wall = Solid(m, o, "Wall");
    Vec2 size = m.Size(o);
    bool stone = o.properties.StringOr("look", "fence") == "stone";
    // A square counts as lying across.
    bool across = size.x >= size.y;
    std::string art = stone ? "ground/stone_wall" : across ? "ground/fence_horizontal" : "ground/fence_vertical";
    Vec3 tl = m.TopLeft(o);
    float step = 2;
    // Rounded to the nearest count, unlike Tiles, which rounds up: 7 units give round(3.5) = 4
    // pieces of 1.75, and a stub of 0.5 still gives one. GroundSprites repeats this sum for the
    // cost check, so change both together.
    int n = std::max(1, static_cast<int>(std::round((across ? size.x : size.y) / step)));
    float len = (across ? size.x : size.y) / n;
    for (int i = 0; i < n; ++i) {
        Vec3 at = across ? Vec3{tl.x + len * (i + 0.5f), tl.y - size.y / 2, 0}
                         : Vec3{tl.x + size.x / 2, tl.y - len * (i + 0.5f), 0};
        Sprite(*wall, art, at, across ? Vec2{len + 0.05f, 1} : Vec2{1, len + 0.05f}, "Default", 2);
    }
}

void BuildWater(const TiledObject& o, MapPlacement& m) {
    GameObject* water = Solid(m, o, "Water");
    // Order 2 lies over the paths (1) and under the field soil (3) where rectangles overlap.
    Tiles(*water, "ground/water_tile", m.TopLeft(o), m.Size(o), 2, "Background", 2);
}

// Paths get no collider, since they are ground to walk on; the tiles hang straight from the map's
// root.
void BuildPath(const TiledObject& o, MapPlacement& m) {
    Tiles(m.root, "ground/dirt_path_tile", m.TopLeft(o), m.Size(o), 2, "Background", 1);
}

void BuildDecoration(const TiledObject& o, MapPlacement& m) {
    // Flowers, bushes and rocks stand like the crops: the farmer walks behind and in front of them.
    engine::SpriteRenderer* s =
        Sprite(m.root, ArtOf(o, m, nullptr), m.Centre(o), {1.2f, 1.2f}, AutoSorting::kLayer, AutoSorting::kOrder);
    auto* sorting = s->gameObject().AddComponent<AutoSorting>();
    // Half the picture's height of 1.2, so it is sorted by its bottom edge rather than its middle:
    // a bush centred at y 3 counts as standing at 2.4.
    sorting->feet = -0.6f;
    sorting->still = true;
}

// A building's picture stands among the crops, trees and characters, sorted once by where it meets
// the ground: its shadow, a little above its rectangle's bottom.
constexpr float kFootRise = 0.04f;
// `standing` gets the sorting and may be the picture's parent, as with the quest board. The offset
// is measured from the middle, so `standing` must sit at the picture's centre.
void StandOnFeet(GameObject& standing, engine::SpriteRenderer& look, Vec2 size) {
    look.sortingLayer = AutoSorting::kLayer;
    look.sortingOrder = AutoSorting::kOrder;
    auto* sorting = standing.AddComponent<AutoSorting>();
    // For a building 4 units high this is -4 * 0.46 = -1.84, which is 0.16 above its bottom edge.
    sorting->feet = -size.y * (0.5f - kFootRise);
    sorting->still = true;
}

// Builds a trigger rectangle whose tag decides the extras: Shop and Factory get a lock and a
// caption, Map starts hidden, CompleteQuestMap gets a solid gate. With another tag it is just the
// trigger and, if named, its picture. Without a context the area is still built, but nothing is
// told about it.
void BuildArea(const TiledObject& o, MapPlacement& m) {
    std::string tag = o.properties.RequireString("tag");
    GameObject* area = m.root.engine().CreateObject(o.name.empty() ? tag : o.name, &m.root.transform());
    area->SetTag(tag);
    area->transform().SetPosition(m.Centre(o));
    auto* box = area->AddComponent<engine::BoxCollider>();
    box->SetSize(m.Size(o));
    box->SetTrigger(true);
    const std::string none;
    std::string art = ArtOf(o, m, &none);
    engine::SpriteRenderer* look = art.empty() ? nullptr : Sprite(*area, art, m.Centre(o), m.Size(o), "Default", 3);
    if (look) StandOnFeet(look->gameObject(), *look, m.Size(o));
    GameplayContext* context = GameplayContext::Current();
    // The shop and the factory stay faded until the player's stage opens them.
    if ((tag == "Shop" || tag == "Factory") && look) {
        // This hangs on the picture: a shop or factory drawn without one gets neither lock nor
        // caption.
        auto* lock = area->AddComponent<UnlockFollowLevel>();
        lock->name = tag == "Shop" ? "shop" : "factory";
        lock->spriteAll.push_back(look);
        // The name under the building, faded with it while it is locked.
        Vec3 under = m.Centre(o) - Vec3{0, m.Size(o).y / 2 + 0.1f, 0};
        // The board's centre ends up 0.35 below the rectangle: for a building 4 high centred at y
        // 10, that is 10 - 2.1 - 0.25 = 7.65.
        engine::Text* caption = Plaque(*area, "Caption", under - Vec3{0, 0.25f, 0}, {330, 100}, 46);
        // Plaque leaves its text empty; here the words come from the translation term.
        caption->gameObject().AddComponent<engine::LocalizedText>()->term =
            tag == "Shop" ? "Building/Shop" : "Building/Factory";
        lock->textName = caption;
    }
    if (tag == "Factory" && context) context->factory = &area->transform();
    // The exit waits hidden behind its stand-in until the stage's quests are done.
    if (tag == "Map") {
        area->SetActive(false);
        if (context) context->exit = area;
    }
    // The closed gate stops the farmer (his reach still touches the area, which tells him what opens
    // it); it goes with the area when the quests open the exit in its place.
    if (tag == "CompleteQuestMap") {
        // A second collider on a child, because the area's own is a trigger and stops nobody.
        GameObject* bars = m.root.engine().CreateObject("ClosedGate", &area->transform());
        bars->transform().SetPosition(m.Centre(o));
        bars->AddComponent<engine::BoxCollider>()->SetSize(m.Size(o));
        if (context) context->exitClosed = area;
    }
}

void BuildSpawn(const TiledObject& o, MapPlacement& m) {
    GameObject* marker = m.root.engine().CreateObject("Spawn", &m.root.transform());
    marker->transform().SetPosition(m.Centre(o));
    // With several spawn objects in a map, the last one built wins.
    if (auto* context = GameplayContext::Current()) context->spawn = &marker->transform();
}

void BuildArrowTarget(const TiledObject& o, MapPlacement& m) {
    GameObject* marker = m.root.engine().CreateObject("Arrow target " + o.name, &m.root.transform());
    marker->transform().SetPosition(m.Centre(o));
    // Read before the context is looked at, so a missing target is refused even when there is no
    // context to fill.
    std::string target = o.properties.RequireString("target");
    auto* context = GameplayContext::Current();
    if (!context) return;
    // A target other than these four leaves its marker in the scene but sets no arrow.
    if (target == "map")
        context->arrowMap = &marker->transform();
    else if (target == "harvest")
        context->arrowHarvest = &marker->transform();
    else if (target == "quest")
        context->arrowQuest = &marker->transform();
    else if (target == "sell")
        context->arrowSell = &marker->transform();
}

void BuildTree(const TiledObject& o, MapPlacement& m) {
    std::string kind = o.properties.StringOr("kind", "oak");
    // The kind completes the template's name, so an object without one becomes "Tree/oak".
    m.root.engine().Instantiate("Tree/" + kind, m.Centre(o), 0, &m.root.transform());
}

// A field grows the produce of one quest slot: crops in a grid from its top-left corner, or a pen
// of animals inside its rectangle.
void BuildField(const TiledObject& o, MapPlacement& m) {
    GameObject* bed = m.root.engine().CreateObject("Bed", &m.root.transform());
    // Passing the longer side as the tile size makes both counts 1, so the bed is a single
    // stretched picture: a field of 8 by 5 gets one of 8.02 by 5.02. GroundSprites counts a field
    // as 1 for this reason.
    Tiles(*bed, "ground/field_soil_patch", m.TopLeft(o), m.Size(o), std::max(m.Size(o).x, m.Size(o).y), "Background",
          3);
    GameObject* field = m.root.engine().Instantiate("Field/Field", m.TopLeft(o), 0, &m.root.transform());
    if (!field) return;
    auto* g = field->GetComponent<FruitGenerator>();
    if (!g) return;
    g->bed = bed;
    // The slot has no default, while the properties after it fall back on the values the field
    // template came with.
    g->fruitId = o.properties.RequireInt("slot");
    g->row = o.properties.IntOr("row", g->row);
    g->col = o.properties.IntOr("col", g->col);
    g->spaceX = o.properties.FloatOr("spaceX", g->spaceX);
    g->spaceY = o.properties.FloatOr("spaceY", g->spaceY);
    g->amount = o.properties.IntOr("amount", g->amount);
    // The crops stand inside the patch: the grid starts half a spacing in from its corner.
    field->transform().SetPosition(m.TopLeft(o) + Vec3{g->spaceX * 0.5f + 0.1f, -g->spaceY * 0.5f - 0.1f, 0});
    // The two points take the rectangle's true corners, without the inset given to the crops. They
    // are set after the field has moved, so that move cannot shift them.
    if (auto* up = g->pointUp.Get()) up->SetPosition(m.TopLeft(o));
    if (auto* down = g->pointDown.Get()) down->SetPosition(m.BottomRight(o));
}

// Row pictures by produce id, from the designers' names.
void FillIcons(std::vector<engine::Sprite>& fruit, std::vector<engine::Sprite>& animal) {
    // The position in the list is the produce id: the third name in the price list becomes the
    // picture for id 2. The price lists must therefore be loaded before a board or a quest farmer
    // is built, and the target lists must come in empty, since the pictures are appended.
    for (size_t id = 0; id < DataGame::listDataPriceFruit.size(); ++id)
        fruit.push_back({"art/produce/" + DataGame::listDataPriceFruit[id]->name + ".svg", {0.7f, 0.7f}});
    for (size_t id = 0; id < DataGame::listDataPriceAnimal.size(); ++id)
        animal.push_back({"art/produce/" + DataGame::listDataPriceAnimal[id]->name + "_produce.svg", {0.7f, 0.7f}});
}

void BuildQuestBoard(const TiledObject& o, MapPlacement& m) {
    GameObject* board = m.root.engine().CreateObject("QuestBoard", &m.root.transform());
    board->SetTag("Quest");
    board->transform().SetPosition(m.Centre(o));
    auto* box = board->AddComponent<engine::BoxCollider>();
    box->SetSize(m.Size(o));
    box->SetTrigger(true);
    engine::SpriteRenderer* look = Sprite(*board, "buildings/quest_board", m.Centre(o), m.Size(o), "Default", 3);
    // Sorted as a whole: the rows' pictures stay on the board's face.
    StandOnFeet(*board, *look, m.Size(o));
    // If this gives nothing, the board still stands as a tagged picture with its trigger, but
    // without quest rows.
    QuestStage* quest = QuestStageTemplate::Build(*board);
    if (!quest) return;
    FillIcons(quest->spriteFruit, quest->spriteAnimal);
    if (auto* context = GameplayContext::Current()) {
        context->board = quest;
        // Takes the player the context holds at this moment, so the player has to be in the
        // context before the map is built.
        quest->player = context->player;
    }
}

// A bridge over the river: a solid stand-in blocks the way until the wood is paid, then the open
// bridge shows. The area that takes the wood reaches a little beyond it on both banks.
void BuildBridge(const TiledObject& o, MapPlacement& m) {
    GameObject* bridge = m.root.engine().CreateObject("Bridge", &m.root.transform());
    bridge->SetTag(o.properties.StringOr("tag", "Bridge"));
    bridge->transform().SetPosition(m.Centre(o));
    auto* area = bridge->AddComponent<engine::BoxCollider>();
    area->SetSize(m.Size(o) + Vec2{0, 2});
    area->SetTrigger(true);
    GameObject* closed = m.root.engine().CreateObject("BoxChanBridge", &bridge->transform());
    closed->AddComponent<engine::BoxCollider>()->SetSize(m.Size(o));
    Sprite(*closed, "buildings/bridge_closed", m.Centre(o), m.Size(o), "Default", 3);
    // Both looks are built at once in the same place, and UnlockBridge is handed the two so it can
    // swap them.
    GameObject* open = m.root.engine().CreateObject("BridgeOpen", &bridge->transform());
    Sprite(*open, "buildings/bridge_open", m.Centre(o), m.Size(o), "Default", 3);
    auto* unlock = bridge->AddComponent<UnlockBridge>();
    // The price has no default: a bridge that names no wood is refused.
    unlock->requiredWood = o.properties.RequireInt("wood");
    // Paid and required, under the barrier's log badge; it goes with the barrier.
    unlock->textUnlock = Plaque(*closed, "Price", m.Centre(o) - Vec3{0, 0.85f, 0}, {220, 90}, 42);
    unlock->BoxChanBridge = closed;
    unlock->Bridge = open;
    unlock->boxCollider = area;
}

// A delivery farmer for hire, at a point (or in a rectangle, the hand-over area) of the map.
void BuildFarmer(const TiledObject& o, MapPlacement& m) {
    std::string tag = o.properties.RequireString("tag");
    GameObject* root = m.root.engine().CreateObject(o.name.empty() ? tag : o.name, &m.root.transform());
    root->transform().SetPosition(m.Centre(o));
    Vec2 area = m.Size(o);
    // A Tiled point has no width or height, so it ends up here and gets the default hand-over
    // area.
    if (area.x <= 0 || area.y <= 0) area = FarmerTemplate::kDefaultArea;
    FarmerWalk* farmer = nullptr;
    if (tag == FarmerTemplate::kShopTag) {
        farmer = FarmerTemplate::BuildShop(*root, area);
    } else if (tag == FarmerTemplate::kQuestTag) {
        // The quest farmer needs the same pictures by produce id as the quest board; the shop
        // farmer is given none.
        FarmerQuest* quest = FarmerTemplate::BuildQuest(*root, area);
        FillIcons(quest->spriteFruit, quest->spriteAnimal);
        farmer = quest;
    } else {
        // CheckFarmerRoutes reports the same mistake at the check; here it stops the build.
        throw engine::DataError(m.map.file, o.path + ".properties.tag",
                                "a farmer is \"ShopFarmer\" or \"QuestFarmer\", not \"" + tag + "\"");
    }
    // Read last, so that the fallback is the speed the template gave this kind of farmer.
    farmer->speedBase = o.properties.FloatOr("speedBase", farmer->speedBase);
}

// A point of a farmer's walk: "shop" or "quest", walked in the order of its "order" (0 to 2).
void BuildRoutePoint(const TiledObject& o, MapPlacement& m) {
    GameObject* marker = m.root.engine().CreateObject(o.className + ":" + o.name, &m.root.transform());
    marker->transform().SetPosition(m.Centre(o));
    auto* context = GameplayContext::Current();
    if (!context) return;
    int order = o.properties.RequireInt("order");
    // A wrong name or order is dropped quietly here, because CheckFarmerRoutes is what reports it.
    if ((o.name != "shop" && o.name != "quest") || order < 0 || order >= MapTemplates::kRoutePoints) return;
    auto& route = o.name == "shop" ? context->routeShop : context->routeQuest;
    // Points may come in any sequence: if order 2 is built first, the list grows to three with 0
    // and 1 empty until their own points arrive. An order the map leaves out below the highest
    // stays empty, so whoever walks the route must allow for gaps.
    if (static_cast<int>(route.size()) <= order) route.resize(order + 1);
    route[order] = &marker->transform();
}

// Markers the boss and the zombies use: the lane's points and the zones, handed over through the
// context.
void BuildMarker(const TiledObject& o, MapPlacement& m) {
    GameObject* marker = m.root.engine().CreateObject(o.className + ":" + o.name, &m.root.transform());
    marker->transform().SetPosition(m.Centre(o));
    auto* context = GameplayContext::Current();
    if (!context) return;
    // Appended as they are built, so the order of the objects in the map is the order of the lanes
    // and zones.
    if (o.className == "bossLane") context->bossLanes.push_back(marker);
    if (o.className == "zombieZone") context->zombieZones.push_back(marker);
}

// Keeps a loaded layout for the rest of the run, so a map file edited meanwhile is not read again.
// The cache has no lock and expects calls from one thread.
std::shared_ptr<const engine::TiledMap> LoadLayout(const std::string& layout) {
    static std::map<std::string, std::shared_ptr<const engine::TiledMap>> cache;
    auto it = cache.find(layout);
    if (it != cache.end()) return it->second;
    auto map = std::make_shared<const engine::TiledMap>(
        engine::TiledMap::Load(engine::AssetPaths::Resolve("maps/" + layout + ".tmj")));
    // The costs are checked before the first object is made, so an oversized map is refused
    // without filling the scene.
    std::string all;
    for (const auto& p : MapTemplates::CheckCosts(*map)) all += (all.empty() ? "" : "\n") + p;
    if (!all.empty()) throw engine::DataError(all);
    // Stored after the check has passed, so a refused layout is read and refused again at the next
    // call.
    cache[layout] = map;
    return map;
}
}  // namespace

// Tiled measures from the top left with y going down, while the world has its origin in the map's
// middle with y going up. On a map of 20 by 12, an object whose middle is 3 units from the left
// and 4 from the top lands at (3 - 10, 6 - 4) = (-7, 2). The map's width and height are used as
// world units, so one map tile must measure kPixelsPerUnit pixels.
Vec3 MapPlacement::Centre(const TiledObject& o) const {
    float cx = (o.x + o.width / 2) / kPx - map.width / 2.0f;
    float cy = map.height / 2.0f - (o.y + o.height / 2) / kPx;
    return {cx, cy, 0};
}

Vec3 MapPlacement::TopLeft(const TiledObject& o) const {
    return {o.x / kPx - map.width / 2.0f, map.height / 2.0f - o.y / kPx, 0};
}

// The bottom edge has the smaller world y, so the object's height is added before the flip.
Vec3 MapPlacement::BottomRight(const TiledObject& o) const {
    return {(o.x + o.width) / kPx - map.width / 2.0f, map.height / 2.0f - (o.y + o.height) / kPx, 0};
}

Vec2 MapPlacement::Size(const TiledObject& o) const { return {o.width / kPx, o.height / kPx}; }

MapRule MapRule::Load() { return LoadFrom(engine::AssetPaths::Resolve("data")); }

MapRule MapRule::LoadFrom(const std::filesystem::path& dir) {
    MapRule rule;
    engine::JsonReader r = engine::JsonFile::Load(dir / "maps.json");
    // A misspelt key is refused instead of being silently ignored.
    r.AllowOnly({"layouts", "firstStages", "repeat"});
    for (auto& l : r["layouts"].Items(1)) {
        // A layout names a file in maps/, never a path elsewhere.
        std::string name = l.String();
        if (std::string problem = engine::AssetPaths::PathProblem(name); !problem.empty())
            l.Fail("a layout file name in maps/ (" + problem + ")");
        rule.layouts.push_back(name);
    }
    // The two stage lists hold positions in `layouts`, so that list has to be read first. Keeping
    // them within 0 to n - 1 here lets LayoutOf index without testing.
    int n = static_cast<int>(rule.layouts.size());
    for (auto& s : r["firstStages"].Items(0)) rule.firstStages.push_back(s.IntInRange(0, n - 1));
    // The least length of 1 matters, because LayoutOf takes a remainder by this list's size.
    for (auto& s : r["repeat"].Items(1)) rule.repeat.push_back(s.IntInRange(0, n - 1));
    return rule;
}

// The first stages have their own list, after which `repeat` goes round for good. With firstStages
// {0, 1} and repeat {2, 0, 1}, stage 1 gives layout 1, and stage 6 gives k = (6 - 2) % 3 = 1,
// which is layout 0. A negative stage counts as 0. Call it on a loaded rule, whose repeat list is
// not empty.
std::string MapRule::LayoutOf(int stage) const {
    if (stage < 0) stage = 0;
    if (stage < static_cast<int>(firstStages.size())) return layouts[firstStages[stage]];
    int k = (stage - static_cast<int>(firstStages.size())) % static_cast<int>(repeat.size());
    return layouts[repeat[k]];
}

// The table is made at the first call and handed out by reference, so a builder set through
// SetObjectBuilder is seen by Build and KnownClasses alike. The keys must match the class names
// written in the maps.
std::map<std::string, MapTemplates::ObjectBuilder>& MapTemplates::Builders() {
    static std::map<std::string, ObjectBuilder> builders{
        {"wall", BuildWall},
        {"water", BuildWater},
        {"path", BuildPath},
        {"decoration", BuildDecoration},
        {"area", BuildArea},
        {"spawn", BuildSpawn},
        {"arrowTarget", BuildArrowTarget},
        {"bossLane", BuildMarker},
        {"zombieZone", BuildMarker},
        {"routePoint", BuildRoutePoint},
        {"farmer", BuildFarmer},
        {"tree", BuildTree},
        {"field", BuildField},
        {"questBoard", BuildQuestBoard},
        {"bridge", BuildBridge},
    };
    return builders;
}

std::vector<std::string> MapTemplates::KnownClasses() {
    std::vector<std::string> names;
    for (auto& [name, b] : Builders()) names.push_back(name);
    // These names are accepted whether or not the table holds them; the count test keeps one that
    // it does hold from being listed twice.
    for (const char* later : {"tree", "field", "questBoard", "bridge"})
        if (!Builders().count(later)) names.push_back(later);
    std::sort(names.begin(), names.end());
    return names;
}

// Replaces the builder of a class or adds a new class, which Check then accepts too. Maps already
// built do not change, so call it before building.
void MapTemplates::SetObjectBuilder(const std::string& className, ObjectBuilder build) {
    Builders()[className] = std::move(build);
}

// Objects are built layer by layer in the file's order, which decides which spawn wins and how the
// lanes and zones are listed. If a builder throws, the build stops there and what was already made
// stays under the root.
void MapTemplates::Build(const std::string& layout, GameObject& root) {
    auto map = LoadLayout(layout);
    MapPlacement placement{root, *map};
    for (const auto& layer : map->layers)
        for (const auto& object : layer.objects) {
            auto it = Builders().find(object.className);
            if (it == Builders().end()) continue;  // a class whose part of the game is not built yet
            it->second(object, placement);
        }
}

void MapTemplates::Register(engine::Engine& engine) {
    // The rule the start-up check kept (it stays valid for the run): registering reads no file.
    const MapRule* rule = &Tuning<MapRule>();
    // The stage number is the tail of the template's name: "Map/Map12" arrives with "12" as the
    // rest. The captured pointer is used at each later build, so the rule has to outlive this
    // call.
    engine.templates().RegisterFamily("Map/Map", [rule](const std::string& rest, GameObject& root) {
        int stage = 0;
        try {
            // Text that does not start with a number, or one too large for an int, is logged and
            // leaves the root empty.
            stage = std::stoi(rest);
        } catch (...) {
            engine::Log::Error("no map for \"Map/Map" + rest + "\"");
            return;
        }
        Build(rule->LayoutOf(stage), root);
    });
}

// Works in two passes: the first gathers the orders of both routes, the second asks whether each
// farmer has one to walk. They cannot be merged, since a farmer may stand before his route points
// in the file.
std::vector<std::string> MapTemplates::CheckFarmerRoutes(const engine::TiledMap& map) {
    std::vector<std::string> problems;
    std::map<std::string, std::vector<int>> orders{{"shop", {}}, {"quest", {}}};
    for (const auto& layer : map.layers)
        for (const auto& o : layer.objects) {
            if (o.className != "routePoint") continue;
            auto it = orders.find(o.name);
            if (it == orders.end()) {
                problems.push_back(map.file + ": " + o.path + ": a route point is named \"shop\" or \"quest\", not \"" +
                                   o.name + "\"");
                continue;
            }
            int order = o.properties.RequireInt("order");
            if (order < 0 || order >= kRoutePoints) {
                problems.push_back(map.file + ": " + o.path + ": route point order " + std::to_string(order) +
                                   " is outside 0 to " + std::to_string(kRoutePoints - 1));
            } else if (std::find(it->second.begin(), it->second.end(), order) != it->second.end()) {
                problems.push_back(map.file + ": " + o.path + ": the " + o.name + " route has order " +
                                   std::to_string(order) + " twice");
            }
            // Stored even when out of range or repeated, which is why the second pass tests the
            // range again.
            it->second.push_back(order);
        }
    for (const auto& layer : map.layers)
        for (const auto& o : layer.objects) {
            if (o.className != "farmer") continue;
            std::string tag = o.properties.RequireString("tag");
            std::string route = tag == FarmerTemplate::kShopTag    ? "shop"
                                : tag == FarmerTemplate::kQuestTag ? "quest"
                                                                   : "";
            if (route.empty()) {
                problems.push_back(map.file + ": " + o.path +
                                   ": a farmer is \"ShopFarmer\" or \"QuestFarmer\", not \"" + tag + "\"");
                continue;
            }
            // One usable point is enough. With orders 5 and 1 the 5 is reported above, but the 1
            // still counts as a route, and a missing order is not reported.
            bool any = false;
            for (int order : orders[route]) any |= order >= 0 && order < kRoutePoints;
            if (!any)
                problems.push_back(map.file + ": " + o.path + ": farmer \"" + tag +
                                   "\" has no route: no routePoint named \"" + route + "\" with an order 0 to " +
                                   std::to_string(kRoutePoints - 1));
        }
    return problems;
}

namespace {
// The sprites an object's ground takes: a wall's fence pieces, water and path tiles, a field's bed.
double GroundSprites(const TiledObject& o) {
    // These counts mirror Tiles, BuildWall and BuildField and must change with them. Water of 5 by
    // 4 units gives ceil(2.49) * ceil(1.99) = 3 * 2 = 6 pieces. Working in double lets a huge
    // rectangle give a huge count instead of overflowing an int.
    double w = o.width / kPx, h = o.height / kPx;
    auto across = [](double length, double tile) { return std::max(1.0, std::ceil(length / tile - 0.01)); };
    if (o.className == "wall") return std::max(1.0, std::round(std::max(w, h) / 2));
    if (o.className == "water" || o.className == "path") return across(w, 2) * across(h, 2);
    if (o.className == "field") return 1;
    return 0;
}
}  // namespace

// Bounds what a map may create, both at the check and again when LoadLayout reads it for play. A
// property out of bounds is noted and the walk goes on, but passing the total of ground pieces or
// plants ends it, since later objects would repeat the same complaint.
std::vector<std::string> MapTemplates::CheckCosts(const engine::TiledMap& map) {
    std::vector<std::string> problems;
    double sprites = 0;
    int fields = 0, plants = 0;
    auto intIn = [&](const TiledObject& o, const char* name, int lo, int hi) {
        // A missing property is fine, as the builder then uses its default.
        if (!o.properties.Has(name)) return;
        int v = o.properties.RequireInt(name);
        if (v < lo || v > hi)
            problems.push_back(map.file + ": " + o.path + ".properties." + name + ": expected from " +
                               std::to_string(lo) + " to " + std::to_string(hi) + ", found " + std::to_string(v));
    };
    auto floatIn = [&](const TiledObject& o, const char* name, float lo, float hi) {
        if (!o.properties.Has(name)) return;
        float v = o.properties.RequireFloat(name);
        // Written as a negated test so that a NaN, which fails both comparisons, is reported too.
        if (!(v >= lo && v <= hi))
            problems.push_back(map.file + ": " + o.path + ".properties." + name + ": expected from " +
                               std::to_string(lo) + " to " + std::to_string(hi) + ", found " + std::to_string(v));
    };
    for (const auto& layer : map.layers)
        for (const auto& o : layer.objects) {
            sprites += GroundSprites(o);
            // The sum runs through the map, so the object named is the one that tipped it over,
            // not necessarily the largest.
            if (sprites > kMaxGroundSprites) {
                problems.push_back(map.file + ": " + o.path + ": the map's walls, water, paths and fields reach " +
                                   std::to_string(kMaxGroundSprites) + " pieces here; make them smaller or fewer");
                return problems;
            }
            // A zone may set its own zombie counts and drops: within the bounds the zombie table has.
            if (o.className == "zombieZone") {
                intIn(o, "spawnAmount", 0, 50);
                intIn(o, "goldDrop", 0, 100000);
                intIn(o, "gemDrop", 0, 1000);
            }
            if (o.className != "field") continue;
            // Does not return, so each field beyond the limit gets its own line.
            if (++fields > kMaxFields)
                problems.push_back(map.file + ": " + o.path + ": at most " + std::to_string(kMaxFields) +
                                   " fields in a map");
            intIn(o, "row", 1, kMaxFieldSide);
            intIn(o, "col", 1, kMaxFieldSide);
            intIn(o, "amount", 0, kMaxFieldPlants);
            floatIn(o, "spaceX", 0, kMaxFieldSpacing);
            floatIn(o, "spaceY", 0, kMaxFieldSpacing);
            // A field grows its grid of crops or its pen of animals, whichever its produce is.
            int row = o.properties.IntOr("row", 0), col = o.properties.IntOr("col", 0);
            int amount = o.properties.IntOr("amount", 0);
            // Takes the larger of grid and pen: 6 rows of 8 with an amount of 10 count as 48 while
            // these are within the limits. The clamps keep an absurd value, already reported
            // above, from overflowing the product.
            std::int64_t grows = std::max<std::int64_t>(
                std::int64_t{std::clamp(row, 0, kMaxFieldSide)} * std::clamp(col, 0, kMaxFieldSide),
                std::clamp(amount, 0, kMaxFieldPlants));
            if ((plants += static_cast<int>(grows)) > kMaxFieldPlants) {
                problems.push_back(map.file + ": " + o.path + ": the map's fields grow more than " +
                                   std::to_string(kMaxFieldPlants) + " crops and animals");
                return problems;
            }
        }
    return problems;
}

namespace {
// The innermost ParseOnce alive on this thread, or null when there is none.
thread_local MapTemplates::ParseOnce* gParseOnce = nullptr;
}  // namespace

// Scopes may nest: the new one remembers the one before it and the destructor puts that back. They
// must therefore end in reverse order, on the thread that made them. An inner scope keeps its own
// maps and does not look in the outer one.
MapTemplates::ParseOnce::ParseOnce() : outer_(gParseOnce) { gParseOnce = this; }

MapTemplates::ParseOnce::~ParseOnce() { gParseOnce = outer_; }

// Inside a ParseOnce scope a file is parsed once, however many checks ask for it; outside, each
// call parses it afresh. Unlike LoadLayout it does not look at the costs, which is left to the
// caller.
std::shared_ptr<const engine::TiledMap> MapTemplates::LoadForCheck(const std::filesystem::path& file) {
    if (!gParseOnce) return std::make_shared<const engine::TiledMap>(engine::TiledMap::Load(file));
    auto& kept = gParseOnce->maps_[file];
    // If loading throws, the entry just made stays null, so the next call tries the file again.
    if (!kept) kept = std::make_shared<const engine::TiledMap>(engine::TiledMap::Load(file));
    return kept;
}

// Runs one check over the layouts of the rule and throws the findings together, one to a line. A
// rule or map that cannot be loaded throws at once, before the findings gathered so far are
// reported.
void MapTemplates::CheckEveryLayout(const std::filesystem::path& assetsDir,
                                    const std::function<std::vector<std::string>(const engine::TiledMap&)>& check) {
    MapRule rule = MapRule::LoadFrom(assetsDir / "data");
    std::string all;
    for (const auto& layout : rule.layouts) {
        auto map = LoadForCheck(assetsDir / "maps" / (layout + ".tmj"));
        for (const auto& p : check(*map)) all += (all.empty() ? "" : "\n") + p;
    }
    if (!all.empty()) throw engine::DataError(all);
}

// Returns data errors as text instead of throwing them, so the caller can show them together.
std::vector<std::string> MapTemplates::Check(const std::filesystem::path& assetsDir) {
    std::vector<std::string> problems;
    MapRule rule;
    try {
        rule = MapRule::LoadFrom(assetsDir / "data");
    } catch (const engine::DataError& e) {
        // Without the rule there are no layouts to go through, so this one problem is the whole
        // answer.
        return {e.what()};
    }
    auto known = KnownClasses();
    for (const auto& layout : rule.layouts) {
        // Caught per layout: a data error ends the check of that map, keeps what was found in it
        // before, and lets the next map be checked.
        try {
            auto kept = LoadForCheck(assetsDir / "maps" / (layout + ".tmj"));
            const engine::TiledMap& map = *kept;
            for (auto& p : CheckFarmerRoutes(map)) problems.push_back(p);
            for (auto& p : CheckCosts(map)) problems.push_back(p);
            for (const auto& layer : map.layers)
                for (const auto& o : layer.objects) {
                    if (std::find(known.begin(), known.end(), o.className) == known.end())
                        problems.push_back(map.file + ": " + o.path + ": unknown class \"" + o.className + "\"");
                    // Called for its refusal alone and the value is dropped: a missing property
                    // throws, and the catch below turns that into a problem.
                    if (o.className == "area") o.properties.RequireString("tag");
                    if (o.className == "decoration") o.properties.RequireString("art");
                    // Looks under the given assets folder, whereas ArtOf uses the running game's
                    // root, so a different folder can be checked. An area without a picture passes
                    // as an empty name.
                    if (o.className == "area" || o.className == "decoration")
                        if (std::string problem = ArtProblem(assetsDir, o.properties.StringOr("art", ""));
                            !problem.empty())
                            problems.push_back(map.file + ": " + o.path +
                                               ".properties.art: a picture's name in art/ (" + problem + ")");
                    if (o.className == "arrowTarget") o.properties.RequireString("target");
                }
        } catch (const engine::DataError& e) {
            problems.push_back(e.what());
        }
    }
    return problems;
}

}  // namespace game
