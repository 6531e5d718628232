#pragma once
// The player's own name and avatar for the social features.
//
// Protocol (main thread):
// - Construction (when the context is built) reads the social log-in record
//   and the profile record, moves at most one older Base64 avatar into the
//   avatar file ("FBAvatar.png" in the persistent data folder) and gives a
//   profile without a name a random one (not custom).
// - Initialize hears the social log-in signals and starts the user-loading
//   routine: it waits for the backend sign-in, keeps the backend user, gives
//   a backend user without a name the profile's name, decodes the user's
//   avatar, then fires ProfileChangedSignal and AnalyticsSetUserInfoSignal.
//   Dispose stops it.
// - SetUsername saves the name (custom from then on) and sends it; the
//   signal follows once the backend call resolved. SetAvatar writes the file
//   whole or not at all, decodes and uploads it.
// - Pictures from saves, the backend or a log-in are decoded only up to
//   kMaxAvatarBytes and kMaxAvatarSide; a larger or damaged one is dropped
//   (logged), never half kept. TryGetAvatar gives one sprite per picture.

#include "app/async/AsyncManager.h"
#include "online/backend/BackendManager.h"
#include "online/community/FacebookLoginSettings.h"
#include "online/community/IProfileManager.h"
#include "online/community/ProfileSettings.h"
#include "online/community/RandomNameBuilder.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/render/Sprite.h"
#include "platform/image/Texture2D.h"
#include "platform/promise/Promise.h"
#include "platform/routines/RoutineHandle.h"
#include "save/ISaveManager.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace core {
class LogSystem;
}
namespace platform::signals {
class SignalBus;
}

namespace online {

struct FacebookLoginChangedSignal;
struct SocialSystemLoginChangedSignal;

class ProfileManager final : public IProfileManager, public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr const char* kAvatarFileName = "FBAvatar.png";
    static constexpr std::size_t kMaxAvatarBytes = 1024 * 1024;
    static constexpr int kMaxAvatarSide = 1024;

    using Interfaces = platform::di::Interfaces<IProfileManager, platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<RandomNameBuilder&, save::ISaveManager&, platform::signals::SignalBus&,
                                        app::AsyncManager&, core::LogSystem*, BackendManager&, ProfileBalanceSettings>;
    ProfileManager(RandomNameBuilder& nameBuilder, save::ISaveManager& saveManager,
                   platform::signals::SignalBus& signalBus, app::AsyncManager& asyncManager,
                   core::LogSystem* logSystem, BackendManager& backendManager,
                   ProfileBalanceSettings balanceSettings = {});
    ~ProfileManager() override;
    ProfileManager(const ProfileManager&) = delete;
    ProfileManager& operator=(const ProfileManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The backend's live user record (the local one before the first sign-in).
    const UserDescription& GetUser() override;
    // One sprite per picture: the same object until the picture changes.
    bool TryGetAvatar(std::shared_ptr<const platform::engine::Sprite>& sprite) override;
    void SetAvatar(std::string_view bytes);
    platform::promise::Promise<void> SetUsername(const std::string& name);
    bool IsCustomName() const { return _settings.IsCustomName; }

    const ProfileSettings& Settings() const { return _settings; }
    const std::filesystem::path& AvatarPath() const { return _avatarPath; }
    const platform::image::Texture2D* Texture() const { return _settings.Texture.get(); }
    bool IsUserLoaded() const { return _userLoaded; }

private:
    platform::routines::Routine GetUserInfo();
    void OnSocialSystemLoginChanged(const SocialSystemLoginChangedSignal&);
    void OnFacebookLoginChanged(const FacebookLoginChangedSignal&);
    void ReloadAndSendName();
    // The picture decoded within the limits, or nullptr (logged at `failureLevel`).
    std::shared_ptr<const platform::image::Texture2D> Decode(std::string_view bytes, int failureLevel) const;
    void SetTexture(std::shared_ptr<const platform::image::Texture2D> texture);
    // Writes the whole file or leaves the old one; false when it could not.
    bool WriteAvatarFile(std::string_view bytes) const;
    void StoreSettings();
    void Log(int level, const std::string& message) const;

    RandomNameBuilder& _nameBuilder;
    save::ISaveManager& _saveManager;
    platform::signals::SignalBus& _signalBus;
    app::AsyncManager& _asyncManager;
    core::LogSystem* _logSystem;
    BackendManager& _backendManager;
    ProfileBalanceSettings _balanceSettings;
    std::filesystem::path _avatarPath;
    ProfileSettings _settings;
    UserDescription _user;
    bool _userLoaded = false;
    std::shared_ptr<const platform::engine::Sprite> _sprite;
    std::shared_ptr<const platform::image::Texture2D> _spriteTexture;
    int _spriteSerial = 0;
    platform::routines::RoutineHandle _userRoutine;
    bool _subscribed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace online
