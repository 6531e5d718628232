/*
 * Keeps the player's name and avatar in three places: the save, a picture file in the persistent
 * data folder, and the backend. Construction restores the local state, Initialize starts a routine
 * that waits for sign-in and then exchanges data with the backend, and later setters change the
 * local side first and send it on afterwards. The settings record is shared by all of them and is
 * written back whole by StoreSettings. Pictures pass through Decode before they replace anything,
 * and TryGetAvatar builds the sprite only when it is asked for.
 */
#include "online/community/ProfileManager.h"

#include "analytics/AnalyticsUserSignals.h"
#include "core/logging/ELogType.h"
#include "core/logging/LogSystem.h"
#include "core/text/Base64Helper.h"
#include "online/community/FacebookLoginSettingsJson.h"
#include "online/community/ProfileSettingsJson.h"
#include "online/community/ProfileSignals.h"
#include "online/community/SocialSignals.h"
#include "platform/engine/host/Application.h"
#include "platform/image/ImageDecoder.h"
#include "platform/promise/ErrorText.h"
#include "platform/routines/Routines.h"
#include "platform/signals/SignalBus.h"
#include "platform/storage/AtomicFile.h"
#include "save/ISaveStorage.h"

#include <exception>
#include <system_error>
#include <utility>

namespace online {

namespace {

using platform::promise::Promise;

// False once the manager is destroyed or disposed: Dispose clears the flag while the object still
// exists, so the value is checked as well as the pointer.
bool ProfileTargetAlive(const std::weak_ptr<bool>& alive) {
    auto flag = alive.lock();
    return flag && *flag;
}

// Base64 of a picture within the byte limit, else nothing.
std::optional<std::string> PictureBytes(std::string_view base64, std::size_t maxBytes, std::string& why) {
    // Estimates the decoded size before decoding, so an oversized text costs no memory. The 3
    // spare bytes allow for padding: with a limit of 6, 12 characters (at most 9 bytes) pass and
    // 16 (12 bytes) do not. Decode then checks the exact size.
    if (base64.size() / 4 * 3 > maxBytes + 3) {
        why = "the picture is larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    try {
        return core::Base64Helper::Base64Decode(base64);
    } catch (const std::exception& error) {
        why = error.what();
        return std::nullopt;
    }
}

}  // namespace

ProfileManager::ProfileManager(RandomNameBuilder& nameBuilder, save::ISaveManager& saveManager,
                               platform::signals::SignalBus& signalBus, app::AsyncManager& asyncManager,
                               core::LogSystem* logSystem, BackendManager& backendManager,
                               ProfileBalanceSettings balanceSettings)
    : _nameBuilder(nameBuilder),
      _saveManager(saveManager),
      _signalBus(signalBus),
      _asyncManager(asyncManager),
      _logSystem(logSystem),
      _backendManager(backendManager),
      _balanceSettings(std::move(balanceSettings)),
      _avatarPath(platform::engine::Application::persistentDataPath() / kAvatarFileName) {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    // Without an active profile nothing is restored, and no name is made up either.
    if (profile == nullptr) return;
    FacebookLoginSettings facebook = profile->GetFacebookLoginSettings<FacebookLoginSettings>();
    _settings = profile->GetProfileSettings<ProfileSettings>();
    std::string why;
    // Moves a picture kept as text in the save into the avatar file. The text is cleared only
    // after decoding and writing have both succeeded.
    if (!_settings.AvatarBase64.empty()) {
        // A picture that cannot be read or written stays in the save.
        auto bytes = PictureBytes(_settings.AvatarBase64, kMaxAvatarBytes, why);
        auto texture = bytes ? Decode(*bytes, static_cast<int>(core::ELogType::Warning)) : nullptr;
        if (!bytes) Log(static_cast<int>(core::ELogType::Warning), "[ProfileManager] Saved avatar unreadable: " + why);
        if (texture && WriteAvatarFile(*bytes)) {
            SetTexture(std::move(texture));
            _settings.AvatarBase64.clear();
            StoreSettings();
            _saveManager.Save(false);
        }
    } else if (!facebook.AvatarBase64.empty()) {
        Log(static_cast<int>(core::ELogType::Debug), "[ProfileManager] Copy avatar from facebook");
        auto bytes = PictureBytes(facebook.AvatarBase64, kMaxAvatarBytes, why);
        auto texture = bytes ? Decode(*bytes, static_cast<int>(core::ELogType::Warning)) : nullptr;
        if (!bytes) Log(static_cast<int>(core::ELogType::Warning), "[ProfileManager] Saved avatar unreadable: " + why);
        if (texture && WriteAvatarFile(*bytes)) {
            SetTexture(std::move(texture));
            facebook.AvatarBase64.clear();
            profile->SetFacebookLoginSettings<FacebookLoginSettings>(facebook);
            _saveManager.Save(false);
        }
    }
    // Gives a new player a generated name at once. GetUserInfo sends it later if the backend has
    // none. IsCustomName is left alone, as the player did not choose it.
    if (_settings.Name.empty()) {
        Log(static_cast<int>(core::ELogType::Debug), "[ProfileManager] Set name, while load from server");
        _settings.Name = _nameBuilder.GetName();
        StoreSettings();
        _saveManager.Save(false);
    }
}

ProfileManager::~ProfileManager() { *_alive = false; }

// The constructor has already prepared the name, which the routine started here may send.
void ProfileManager::Initialize() {
    _signalBus.Subscribe<FacebookLoginChangedSignal>(this, &ProfileManager::OnFacebookLoginChanged);
    _signalBus.Subscribe<SocialSystemLoginChangedSignal>(this, &ProfileManager::OnSocialSystemLoginChanged);
    _subscribed = true;
    _userRoutine = _asyncManager.StartRoutine(GetUserInfo());
}

void ProfileManager::Dispose() {
    // The flag keeps a Dispose without a prior Initialize, or a second one, from unsubscribing
    // what is not subscribed.
    if (_subscribed) {
        _subscribed = false;
        _signalBus.TryUnsubscribe<FacebookLoginChangedSignal>(this, &ProfileManager::OnFacebookLoginChanged);
        _signalBus.TryUnsubscribe<SocialSystemLoginChangedSignal>(this, &ProfileManager::OnSocialSystemLoginChanged);
    }
    // Stops the routine if it still waits for sign-in or for the name, so it cannot resume on a
    // disposed manager.
    _asyncManager.StopRoutine(_userRoutine);
    _userRoutine = {};
    *_alive = false;
}

// The level is an ELogType passed as int. Without an injected log system the message goes to the
// static logger.
void ProfileManager::Log(int level, const std::string& message) const {
    const auto type = static_cast<core::ELogType>(level);
    if (_logSystem != nullptr) {
        _logSystem->Log(type, message);
    } else {
        core::LogSystem::LogStatic(type, message);
    }
}

// Only hands the settings to the active profile; callers follow it with Save(false) to have them
// written.
void ProfileManager::StoreSettings() {
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) {
        profile->SetProfileSettings<ProfileSettings>(_settings);
    }
}

// Returns null when the bytes exceed the limit or are not a readable PNG or JPEG, and logs at the
// level the caller chose. Callers treat null as "keep what there is".
std::shared_ptr<const platform::image::Texture2D> ProfileManager::Decode(std::string_view bytes,
                                                                         int failureLevel) const {
    if (bytes.size() > kMaxAvatarBytes) {
        Log(failureLevel, "[ProfileManager] Avatar of " + std::to_string(bytes.size()) + " bytes is over the limit");
        return nullptr;
    }
    try {
        return std::make_shared<const platform::image::Texture2D>(
            platform::image::DecodePngOrJpeg(bytes, kMaxAvatarSide));
    } catch (const platform::image::ImageDecodeError& error) {
        Log(failureLevel, std::string("[ProfileManager] Avatar not decoded: ") + error.what());
        return nullptr;
    }
}

void ProfileManager::SetTexture(std::shared_ptr<const platform::image::Texture2D> texture) {
    _settings.Texture = std::move(texture);
}

// Turns a write failure into false, which callers use to keep the old picture or the copy in the
// save.
bool ProfileManager::WriteAvatarFile(std::string_view bytes) const {
    try {
        platform::storage::AtomicFile::Write(_avatarPath, bytes);
        return true;
    } catch (const std::exception& error) {
        Log(static_cast<int>(core::ELogType::Error), std::string("[ProfileManager] Avatar not written: ") + error.what());
        return false;
    }
}

// Refreshes the manager's copy but returns a reference to the backend's own record, so the caller
// sees later changes to it.
const UserDescription& ProfileManager::GetUser() {
    _user = _backendManager.AuthDescription.userDescription;
    return _backendManager.AuthDescription.userDescription;
}

// Runs once per Initialize. Each co_await gives control back to the game until its condition
// holds, so the profile and the backend's record are read again after a wait, not carried across
// it.
platform::routines::Routine ProfileManager::GetUserInfo() {
    using namespace platform::routines;
    const auto signedIn = [this] { return _backendManager.IsAuthenticated; };
    co_await WaitUntil(signedIn);
    Log(static_cast<int>(core::ELogType::Debug), "[ProfileManager] Loaded user data from server");
    _user = _backendManager.AuthDescription.userDescription;
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) profile->SetMyServerId(_user.id);
    // The local name is sent only when the backend has none; an existing backend name does not
    // replace the local one here.
    if (_user.name.empty()) {
        Promise<void> naming = _backendManager.UserSetName(_settings.Name);
        const auto pending = [naming] { return naming.IsPending(); };
        co_await WaitWhile(pending);
        if (naming.IsRejected()) naming.Error();
        // Read again once the naming has settled, so the signal below carries the user as it
        // stands by then.
        _user = _backendManager.AuthDescription.userDescription;
    }
    if (!_user.avatar_base64.empty()) {
        std::string why;
        auto bytes = PictureBytes(_user.avatar_base64, kMaxAvatarBytes, why);
        auto texture = bytes ? Decode(*bytes, static_cast<int>(core::ELogType::Warning)) : nullptr;
        // Replaces the picture in memory only; the avatar file is not touched. An unreadable
        // picture leaves the current one in place.
        if (texture) SetTexture(std::move(texture));
    }
    StoreSettings();
    _saveManager.Save(false);
    // Set before the signals fire, so a listener that asks already finds the user loaded.
    _userLoaded = true;
    _signalBus.Fire(ProfileChangedSignal{});
    _signalBus.Fire(analytics::AnalyticsSetUserInfoSignal{_user});
}

// The name is kept locally before the backend answers, and stays if the request fails.
// ProfileChangedSignal fires only on success; a rejection goes to the caller through the returned
// promise.
Promise<void> ProfileManager::SetUsername(const std::string& name) {
    _settings.IsCustomName = true;
    _settings.Name = name;
    StoreSettings();
    _saveManager.Save(false);
    std::weak_ptr<bool> alive = _alive;
    return _backendManager.UserSetName(name).Then([this, alive] {
        if (ProfileTargetAlive(alive)) _signalBus.Fire(ProfileChangedSignal{});
    });
}

void ProfileManager::SetAvatar(std::string_view bytes) {
    // A picture that cannot be decoded replaces nothing.
    auto texture = Decode(bytes, static_cast<int>(core::ELogType::Warning));
    // The file is written before the texture changes, so a failed write leaves both memory and
    // file with the old picture. The upload below is given the file's path and therefore needs it
    // in place.
    if (!texture || !WriteAvatarFile(bytes)) return;
    SetTexture(std::move(texture));
    std::weak_ptr<bool> alive = _alive;
    _backendManager.AvatarUpload(_avatarPath.string())
        .Then([this, alive] {
            if (ProfileTargetAlive(alive)) _signalBus.Fire(ProfileChangedSignal{});
        })
        .Catch([this, alive](std::exception_ptr error) {
            // A failed upload is only logged; the new picture stays in use on this device.
            if (ProfileTargetAlive(alive)) {
                Log(static_cast<int>(core::ELogType::Warning),
                    "[ProfileManager] Avatar upload fail: " + platform::promise::ErrorText(error));
            }
        });
}

// Returns the cached sprite, loading the file on first need. On false the sprite is null.
bool ProfileManager::TryGetAvatar(std::shared_ptr<const platform::engine::Sprite>& sprite) {
    sprite.reset();
    if (!_settings.Texture) {
        std::error_code missing;
        // The error_code form does not throw: a path that cannot be checked counts as no avatar.
        if (!std::filesystem::exists(_avatarPath, missing)) {
            Log(static_cast<int>(core::ELogType::Trace), "[Profile Manager] No avatar at path: " + _avatarPath.string());
            return false;
        }
        try {
            const std::string bytes = platform::storage::AtomicFile::ReadAll(_avatarPath);
            // Caught just below, like a read or decode failure. Nothing is remembered, so the next
            // call tries the file again.
            if (bytes.size() > kMaxAvatarBytes) throw std::runtime_error("the file is over the size limit");
            SetTexture(std::make_shared<const platform::image::Texture2D>(
                platform::image::DecodePngOrJpeg(bytes, kMaxAvatarSide)));
        } catch (const std::exception& error) {
            Log(static_cast<int>(core::ELogType::Trace), std::string("[Profile Manager] Can't get avatar: ") + error.what());
            return false;
        }
    }
    // Compares the texture pointer, not the pixels: SetTexture with a new picture is enough to
    // have the sprite rebuilt on the next call.
    if (!_sprite || _spriteTexture != _settings.Texture) {
        const auto& texture = *_settings.Texture;
        auto made = std::make_shared<platform::engine::Sprite>();
        made->name = kAvatarFileName;
        // The serial gives each rebuilt sprite a new texture name, so a new picture is not
        // mistaken for the previous one under the same file name.
        made->texture = std::string(kAvatarFileName) + "#" + std::to_string(++_spriteSerial);
        made->textureRect = platform::engine::Rect(0.0f, 0.0f, static_cast<float>(texture.width),
                                                   static_cast<float>(texture.height));
        made->textureWidth = static_cast<float>(texture.width);
        made->textureHeight = static_cast<float>(texture.height);
        _sprite = std::move(made);
        _spriteTexture = _settings.Texture;
    }
    sprite = _sprite;
    return true;
}

// A login change may bring other profile settings, so they are read again and the sprite made from
// the old ones is dropped. SetUsername then stores the name and sends it; without a profile the
// current name is sent.
void ProfileManager::ReloadAndSendName() {
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) {
        _settings = profile->GetProfileSettings<ProfileSettings>();
    }
    _sprite.reset();
    _spriteTexture.reset();
    // Nobody waits for this request, so its failure is swallowed here.
    SetUsername(_settings.Name).Catch([](std::exception_ptr) {});
}

void ProfileManager::OnSocialSystemLoginChanged(const SocialSystemLoginChangedSignal&) { ReloadAndSendName(); }

void ProfileManager::OnFacebookLoginChanged(const FacebookLoginChangedSignal&) { ReloadAndSendName(); }

}  // namespace online
