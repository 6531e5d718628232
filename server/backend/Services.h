#pragma once
// Each service adds its operations and cloud scripts to the backend entry.

namespace server {

class BackendApi;

void RegisterAuthentication(BackendApi& api);
void RegisterIdentity(BackendApi& api);
void RegisterPlayer(BackendApi& api);
void RegisterEntities(BackendApi& api);
void RegisterFiles(BackendApi& api);
void RegisterLeaderboards(BackendApi& api);
void RegisterGroups(BackendApi& api);
void RegisterTeamScripts(BackendApi& api);
void RegisterChat(BackendApi& api);
void RegisterMessaging(BackendApi& api);
void RegisterServiceScripts(BackendApi& api);

}  // namespace server
