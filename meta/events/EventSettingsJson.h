/*
 * Lists, record by record, the members that take part in the JSON form of the event settings, from
 * push texts and skins up to EventManagerSettings, which comes last.
 */
#pragma once
// The field JSON form of the event manager's designer records.

#include "meta/events/EventManager.h"
#include "meta/rewards/chests/ChestSetSettingsJson.h"
#include "platform/json/Json.h"

namespace meta {

// The first argument is the record type and the rest are its members, so a renamed or removed
// member must be changed here too. A new member takes no part in the JSON form until it is listed.
PLATFORM_JSON_RECORD_WITH_DEFAULT(PushData, Type, TitleId, TextId)
PLATFORM_JSON_RECORD_WITH_DEFAULT(ChestAnimationSettings, Animation, Material, IdleAnimationName,
                                  PreOpenIdleAnimationName, OpeningAnimationName, OpenAnimationName, InfoAnimationName,
                                  IconAnimation, IconMaterial, IconAnimationName)
PLATFORM_JSON_RECORD_WITH_DEFAULT(EventSkin, NameSkin, Animation, BriefingBackground, WindowBackground, Characters, NameId,
                                  DescriptionId, MessageId)
PLATFORM_JSON_RECORD_WITH_DEFAULT(ConditionProbabilityPair, Condition, Probability)
PLATFORM_JSON_RECORD_WITH_DEFAULT(EventConfig, Id, SkinName, MinLevel, EventType, StartDate, PushData, TimeDuration,
                                  IsCustomReward, Reward, RewardAb, Conditions, ItemType, TargetCount, LevelCount,
                                  LevelList)
PLATFORM_JSON_RECORD_WITH_DEFAULT(EventManagerSettings, EventStockConfigs, EventSkins, UseProjectConfig)

}  // namespace meta
