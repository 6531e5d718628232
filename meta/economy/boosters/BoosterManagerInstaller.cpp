/*
 * Turns the designer settings into container bindings for the bonus and booster systems.
 * InstallBindings declares the signals, passes the scene records on under string ids, builds the
 * two group tables with the helpers above it and binds the managers. The helpers split each
 * settings pair into a player list and a balance list, the form in which BoosterManager searches
 * its table. A repeated level group throws out of InstallBindings, so the bindings after that
 * point are not made.
 */
#include "meta/economy/boosters/BoosterManagerInstaller.h"

#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "meta/economy/BonusAppliedSignal.h"
#include "meta/economy/BonusSignals.h"
#include "meta/economy/HammerBonusApplied.h"
#include "meta/economy/bonuses/BonusFactory.h"
#include "meta/economy/bonuses/BonusGroupTable.h"
#include "meta/economy/bonuses/BonusManager.h"
#include "meta/economy/boosters/BoosterGroupTable.h"
#include "meta/economy/boosters/BoosterHandler.h"
#include "meta/economy/boosters/BoosterManager.h"
#include "meta/economy/boosters/BoosterPromoHandler.h"
#include "meta/economy/boosters/BoosterSignals.h"
#include "devtools/ICheatSystem.h"
#include "online/backend/INetworkTimeManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/DiException.h"
#include "save/ISaveManager.h"

namespace meta {

namespace {
// Shared by both table builders. It never returns, so a builder can't go on with a table that has
// lost a row.
[[noreturn]] void TwoRows(core::GameLevelGroup group) {
    throw platform::di::DiException("installer \"BoosterManagerInstaller\": two rows of level group " +
                                    core::EnumToString(group));
}

BonusGroupTable BuildBonusTable(const std::vector<SettingsByGroup>& rows) {
    BonusGroupTable table;
    for (const SettingsByGroup& row : rows) {
        BonusGroupSettings group;
        // Each pair is taken by value, so what AssociateType does to its members stays out of the
        // const rows.
        for (BonusSettings pair : row.BonusSettings) {
            // This has to run before the pair is split, as the two lists below receive separate
            // copies.
            pair.AssociateType();
            group.BonusPlayerSettings.push_back(pair.PlayerSettings);
            group.BonusBalanceSettings.push_back(pair.BalanceSettings);
        }
        // emplace keeps the first entry and reports false for a key that exists. Rows for A and B
        // give two entries; a second A throws.
        if (!table.Groups.emplace(row.Group, std::move(group)).second) TwoRows(row.Group);
    }
    return table;
}

// Follows the same steps as BuildBonusTable with the booster half of each row, so a group without
// boosters still gets an entry with two empty lists.
BoosterGroupTable BuildBoosterTable(const std::vector<SettingsByGroup>& rows) {
    BoosterGroupTable table;
    for (const SettingsByGroup& row : rows) {
        BoosterGroupSettings group;
        for (BoosterSettings pair : row.BoosterSetting) {
            pair.AssociateType();
            group.BoosterPlayerSettings.push_back(pair.PlayerSettings);
            group.BoosterBalanceSettings.push_back(pair.BalanceSettings);
        }
        if (!table.Groups.emplace(row.Group, std::move(group)).second) TwoRows(row.Group);
    }
    return table;
}
}  // namespace

void BoosterManagerInstaller::InstallBindings() {
    auto& c = Container();
    c.DeclareSignal<BonusStateChangedSignal>();
    c.DeclareSignal<CancelBonusSignal>();
    c.DeclareSignal<ResumeBonusSignal>();
    c.DeclareSignal<UpdateBonusSignal>();
    c.DeclareSignal<StartBonusSignal>();
    c.DeclareSignal<StopBonusSignal>();
    c.DeclareSignal<BonusCountChangedSignal>();
    c.DeclareSignal<HammerBonusApplied>();
    c.DeclareSignal<BonusAppliedSignal>();
    c.DeclareSignal<BonusSpentSignal>();
    c.DeclareSignal<BonusAcquireSignal>();
    c.DeclareSignal<BoosterSpentSignal>();
    c.DeclareSignal<BoosterAcquireSignal>();
    c.DeclareSignal<BoosterAppliedSignal>();
    c.DeclareSignal<BoosterPromoAppliedSignal>();
    c.DeclareSignal<BoosterCountChangedSignal>();
    c.DeclareSignal<BoosterInfTimeChangedSignal>();
    c.DeclareSignal<BoostersStartAppliedSignal>();
    c.DeclareSignal<BoostersStopAppliedSignal>();
    c.DeclareSignal<PromoBoosterUpdatedSignal>();

    // For the level scene's booster installer.
    c.Bind<std::vector<BoosterSceneHandler::Settings>>().WithId("BoostersSettings").FromInstance(Settings().SceneBoostersSettings);
    c.Bind<level::ResourceStacks>().WithId("SuperWorkerBonusSettings").FromInstance(Settings().SuperWorkerBonusSettings);
    c.Bind<std::vector<TapResourceTypeSpritePair>>().WithId("TapResourceSettings").FromInstance(Settings().TapResourceSettings);
    // This binding and the next have the same type, so only the id tells them apart. The ids are
    // plain strings and must match letter for letter where they are injected.
    c.Bind<FireworksStrikeSettings>().WithId("FireworksBonusSettings").FromInstance(Settings().FireworksBonusSettings);
    c.Bind<FireworksStrikeSettings>().WithId("FireworksBoosterSettings").FromInstance(Settings().FireworksBoosterSettings);

    c.Bind<BonusFactory>().AsSingle();
    // The table is built during this call, so a repeated group shows up at install time. The
    // condition offers the table to BonusManager alone, as the next one does for BoosterManager.
    c.Bind<BonusGroupTable>().FromInstance(BuildBonusTable(Settings().BonusesBoostersSettings)).WhenInjectedInto<BonusManager>();
    c.Bind<BoosterGroupTable>()
        .FromInstance(BuildBoosterTable(Settings().BonusesBoostersSettings))
        .WhenInjectedInto<BoosterManager>();
    // BoosterManager and BoosterHandler both take this object by reference, so they can't be built
    // without its binding.
    c.BindInterfacesAndSelfTo<BoosterPromoHandler>().AsSingle().NonLazy();
    // One object stands behind the class and its interfaces, so the instance that loads, ticks and
    // saves is the one others ask for stock. NonLazy creates it without a request, which it needs
    // because much of its work starts from signals.
    c.BindInterfacesAndSelfTo<BoosterManager>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<BonusManager>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<BoosterHandler>().AsSingle().NonLazy();
}

}  // namespace meta
