/*
 * Creates the service managers and starts them in a fixed order over several frames. Awake
 * launches the sequence: the four managers that need no tables are built first, a frame passes,
 * they are initialised, and then the localisation tables are loaded and merged. The initialized
 * flag is raised last, and other components wait for it before using the accessors.
 */
#include "services/Scripts/Managers/PelkoSdk.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "engine/platform/AdsMediation.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "services/Scripts/Managers/AdManager.h"
#include "services/Scripts/Managers/AnaliticsManager.h"
#include "services/Scripts/Managers/LeaderboardManager.h"
#include "services/Scripts/Managers/Localisations/Localisation/LocalisationManager.h"
#include "services/Scripts/SaveSystem/SaveSystemWithData.h"

namespace pelko {

namespace {

// Turns access to a manager that has not been created yet into an exception naming its type,
// instead of a null dereference.
template <class T>
T& Existing(const std::unique_ptr<T>& manager) {
  if (!manager) throw engine::NullReference(engine::TypeName<T>() + " does not exist yet");
  return *manager;
}

}  // namespace

PelkoSdk::PelkoSdk() = default;
PelkoSdk::~PelkoSdk() = default;

pelko::SaveSystem& PelkoSdk::SaveSystem() const { return Existing(saveSystem_); }
pelko::AdManager& PelkoSdk::AdManager() const { return Existing(adManager_); }
pelko::LeaderboardManager& PelkoSdk::LeaderboardManager() const { return Existing(leaderboardManager_); }
pelko::AnaliticsManager& PelkoSdk::AnaliticsManager() const { return Existing(analiticsManager_); }
pelko::LocalisationManager& PelkoSdk::LocalisationManager() const { return Existing(localisationManager_); }

void PelkoSdk::Awake() { RunAsync(InitSdkAsync()); }

engine::Task<> PelkoSdk::InitSdkAsync() {
  // The managers are dereferenced directly below, so this has to finish first.
  co_await CreateManagersAsync();

  saveSystem_->Init();
  adManager_->Init();
  leaderboardManager_->Init();
  analiticsManager_->Init();
  // The tables must be in the member list before CreateDictionary reads it. The localisation
  // manager keeps a reference to that list, so the list has to live as long as the manager.
  for (LocalisationDataSO& table : LoadLocalisationDatas()) _localisationDatas.push_back(std::move(table));
  language = GetLanguage();
  // Created later than the other managers because it needs the language and the tables, so its
  // accessor throws for longer than theirs.
  localisationManager_ = std::make_unique<pelko::LocalisationManager>(language, _localisationDatas, world().log());
  localisationManager_->CreateDictionary();
  localisationManager_->Init();
  world().Get<engine::Application>().SetTargetFrameRate(kTargetFrameRate);
  isMobile_ = true;
  co_await engine::YieldFrame();

  world().log().Info(std::string("Pelko_Empty_SDK_") + SDK_VERSION + " init");
  // Set after the last suspension, so whoever sees it true finds every manager created and the
  // dictionary filled.
  isInitialized_ = true;
}

// Only constructs the managers; their Init calls come after the frame yielded at the end.
engine::Task<> PelkoSdk::CreateManagersAsync() {
  engine::World& host = world();
  saveSystem_ = std::make_unique<SaveSystemWithData>(Platform, host.Get<engine::PreferenceStore>(), host.log());
  adManager_ = std::make_unique<pelko::AdManager>(host.Get<engine::AdsMediation>(), host.log());
  leaderboardManager_ = std::make_unique<pelko::LeaderboardManager>(host.log());
  analiticsManager_ = std::make_unique<pelko::AnaliticsManager>(host.Get<engine::Analytics>(), host.log());
  co_await engine::YieldFrame();
}

pelko::Language PelkoSdk::GetLanguage() const {
  // Every system language other than Russian gets English.
  bool russian = world().Get<engine::Application>().systemLanguage() == engine::SystemLanguage::Russian;
  return russian ? pelko::Language::Russian : pelko::Language::English;
}

std::vector<LocalisationDataSO> PelkoSdk::LoadLocalisationDatas() const {
  std::vector<LocalisationDataSO> tables;
  for (const engine::ResourceText& asset : world().Get<engine::Resources>().LoadAllText("Localisation")) {
    std::string error;
    if (auto table = LocalisationDataSO::FromJson(asset.name, asset.text, error)) {
      tables.push_back(std::move(*table));
    } else {
      // A malformed table costs only itself: the error names its path and the remaining tables
      // still load.
      world().log().Error("Localisation table " + asset.path.string() + " is skipped: " + error);
    }
  }
  return tables;
}

ENGINE_COMPONENT(PelkoSdk);

}  // namespace pelko
