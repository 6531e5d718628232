/*
 * A pooled icon whose picture arrives asynchronously. Spawned resets what an earlier use may have
 * changed and asks for the worker's icon, and a serial number ties each answer to its request.
 * Spawned, SetIcon and Despawned all raise that serial, which makes older answers void.
 */
#include "fx/effects/boosters/FXAdditionalWorker.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Image.h"
#include "ui/framework/locators/IUIIconLocator.h"

namespace fx {

void FXAdditionalWorker::Pool::OnDespawned(FXAdditionalWorker* item) {
    // Hides the icon and voids its pending answer before the base pool takes it back.
    item->Despawned();
    ComponentMemoryPool::OnDespawned(item);
}

void FXAdditionalWorker::Construct(ui::IUIIconLocator& uiIconLocator) { _uiIconLocator = &uiIconLocator; }

void FXAdditionalWorker::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("Image", Image);
}

void FXAdditionalWorker::Spawned(const platform::engine::Vector3& position, level::EWorkerType workerType) {
    gameObject().SetActive(true);
    transform().SetPosition(position);
    if (platform::ui::Image* image = Image.Get()) {
        image->SetEnabled(true);
        image->SetColor({1, 1, 1, 1});
    }
    // Undoes a mirrored or tweened scale left by the previous use.
    transform().SetLocalScale({1, 1, 1});
    // For example, Spawned asks with serial 5 and SetIcon raises it to 6; the answer carrying 5 is
    // then dropped.
    const std::uint32_t serial = ++_iconSerial;
    platform::engine::ObjectRef<FXAdditionalWorker> self = this;
    _uiIconLocator->GetWorkerIconAsync(workerType, [self, serial](const std::string& icon) {
        FXAdditionalWorker* worker = self.Get();
        if (worker == nullptr || worker->_iconSerial != serial) return;
        if (platform::ui::Image* image = worker->Image.Get()) image->SetSprite(icon);
    });
}

void FXAdditionalWorker::Despawned() {
    ++_iconSerial;
    gameObject().SetActive(false);
}

void FXAdditionalWorker::ReverseImage() {
    platform::engine::Vector3 scale = transform().localScale();
    scale.x = -scale.x;
    transform().SetLocalScale(scale);
}

void FXAdditionalWorker::SetIcon(const std::string& icon) {
    ++_iconSerial;
    if (platform::ui::Image* image = Image.Get()) image->SetSprite(icon);
}

}  // namespace fx
