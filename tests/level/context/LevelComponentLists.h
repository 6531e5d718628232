#pragma once
// The registered level components that describe no designer field, kept by
// hand so that no component loses its fields unnoticed: a component that
// gains one leaves the list, and the every-field test fails until it does.

#include <set>
#include <string>

namespace level_test {

// Each judged against its Part: these find what they need by hierarchy,
// injection or signals, or are set by code at run time.
inline const std::set<std::string> kFieldless{
    "BubbleInstaller",                // finds the animator below it
    "BuildingStateIcon",              // injected renderers; its installer holds the references
    "FogSkeletonMaterialInstaller",   // finds the renderers below it
    "ForwardItemAnimatorInstaller",   // binds the animator of its object
    "HighlightComponent",             // pulses the sprite of its object
    "HighStrikerInputHandler",        // taps only
    "InputHandler",                   // taps only
    "PathServiceInstaller",           // binds the WayPoint children of its object
    "PlantInstaller",                 // finds the sprite below it
    "PterodactylInstaller",           // finds the sprite and the skeleton below it
    "QuickResourcesBoxInstaller",     // finds the skeleton below its child "anim"
    "SkinSwitcherInstaller",          // binds the switcher of its object
    "StaircaseBlockedHandler",        // taps only
    "StorageCounter",                 // bound by StorageCounterInstaller
    "StorageCounterInstaller",        // finds the stone renderers below it
    "TeleporterInstaller",            // binds the states and renderers below it
    "TextStorageCounter",             // bound by TextStorageCounterInstaller
    "TradeCounter",                   // bound by TradeCounterInstaller
    "TradeCounterInstaller",          // finds the text, renderers and canvas below it
    "TruckCounterComponent",          // counts the trucks through signals
    "WoodpileCounterComponent",       // counts the woodpiles through signals
    "WorkerAnimatorEventListener",    // the animation events of the worker view
    "WorkerCounter",                  // bound by WorkerCounterInstaller
    "WorkerCounterInstaller",         // finds the skeletal figures below it
    "WorkerIconController",           // bound by WorkerIconControllerInstaller
    "WorkerIconControllerInstaller",  // finds the WorkerIcon children
};

// Registered by the level's registrar but read by their own module's reader
// (platform/anim, platform/fsm), not described.
inline const std::set<std::string> kOwnReaders{"SkeletonAnimation", "StateMachine"};

}  // namespace level_test
