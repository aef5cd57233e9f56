#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Schema.h"
#include "engine/core/Task.h"
#include "services/Scripts/Managers/Localisations/Localisation/LocalisationDataSO.h"
#include "services/Scripts/SaveSystem/ServiceTypes.h"

namespace pelko {

class AdManager;
class AnaliticsManager;
class LeaderboardManager;
class LocalisationManager;
class SaveSystem;

/// The single entry point of the services layer. When created it starts the
/// services start-up, which spans three frames and ends in IsInitialized; it owns
/// the managers it creates for the whole run.
class PelkoSdk : public engine::Component {
 public:
  static void Describe(engine::Schema<PelkoSdk>& s) { s.Field("Platform", &PelkoSdk::Platform); }

  PelkoSdk();
  ~PelkoSdk() override;

  void Awake() override;

  /// The managers; each throws engine::NullReference while it does not exist yet.
  pelko::SaveSystem& SaveSystem() const;
  pelko::AdManager& AdManager() const;
  pelko::LeaderboardManager& LeaderboardManager() const;
  pelko::AnaliticsManager& AnaliticsManager() const;
  pelko::LocalisationManager& LocalisationManager() const;
  bool IsInitialized() const { return isInitialized_; }
  bool IsMobile() const { return isMobile_; }

  /// The build target, set in the editor; only the save system's constructor reads it.
  pelko::Platform Platform = pelko::Platform::None;
  /// The language chosen by the start-up.
  pelko::Language language = pelko::Language::English;

 private:
  static constexpr const char* SDK_VERSION = "0.0.5";
  static constexpr int kTargetFrameRate = 60;

  engine::Task<> InitSdkAsync();
  engine::Task<> CreateManagersAsync();
  pelko::Language GetLanguage() const;
  std::vector<LocalisationDataSO> LoadLocalisationDatas() const;

  std::vector<LocalisationDataSO> _localisationDatas;
  std::unique_ptr<pelko::SaveSystem> saveSystem_;
  std::unique_ptr<pelko::AdManager> adManager_;
  std::unique_ptr<pelko::LeaderboardManager> leaderboardManager_;
  std::unique_ptr<pelko::AnaliticsManager> analiticsManager_;
  std::unique_ptr<pelko::LocalisationManager> localisationManager_;
  bool isInitialized_ = false;
  bool isMobile_ = false;
};

}  // namespace pelko
