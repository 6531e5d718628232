#pragma once
// The sale manager's signals, declared by SaleManagerInstaller.

namespace meta {

// The sales or the active sale may have changed.
struct SaleManagerUpdatedSignal {};
// A picture of a custom sale has arrived.
struct SaleCustomArtUpdated {};

}  // namespace meta
