#pragma once
// Whether the Android device has working Google Play services. It needs the
// host's bridge to Android classes, which this host does not have: the call
// throws InvalidOperationException, as on every platform without that
// bridge. Its caller catches errors around it and then skips the store start.

namespace core {

class GooglePlayGamesChecker {
public:
    static bool IsPlayServicesAvailable();
};

}  // namespace core
