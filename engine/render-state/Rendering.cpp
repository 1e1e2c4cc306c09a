/*
 * Manages a renderer's material slots and the particle counts. Each slot pairs a shared material
 * with an optional owned instance, and readers prefer the instance once Instance has made it.
 */
#include "engine/render-state/Rendering.h"

#include <algorithm>

namespace engine {

Renderer::Renderer(const Renderer& other) : Component(other), enabled(other.enabled) {
    slots_.reserve(other.slots_.size());
    // Instances are copied deeply, so recolouring a clone does not touch the original.
    for (const Slot& s : other.slots_)
        slots_.push_back({s.shared, s.instance ? std::make_unique<Material>(*s.instance) : nullptr});
}

Material* Renderer::sharedMaterial() const {
    if (slots_.empty()) return nullptr;
    return slots_.front().instance ? slots_.front().instance.get() : slots_.front().shared.Get();
}

void Renderer::SetSharedMaterial(Material* material) {
    if (slots_.empty()) slots_.emplace_back();
    // Destroys the old instance, so pointers earlier returned by material() for this slot stop
    // being valid.
    slots_.front() = Slot{material, nullptr};
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    // An empty slot yields null rather than being skipped, keeping indices equal to slot numbers.
    for (const Slot& s : slots_) out.push_back(s.instance ? s.instance.get() : s.shared.Get());
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    slots_.clear();
    for (Material* m : materials) slots_.push_back(Slot{m, nullptr});
}

Material* Renderer::Instance(Slot& slot) {
    if (!slot.instance) {
        Material* shared = slot.shared.Get();
        if (!shared) return nullptr;
        slot.instance = std::make_unique<Material>(*shared);
        slot.instance->SetName(shared->name() + " (Instance)");
    }
    return slot.instance.get();
}

Material* Renderer::material() { return slots_.empty() ? nullptr : Instance(slots_.front()); }

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (Slot& s : slots_) out.push_back(Instance(s));
    return out;
}

bool Renderer::HasInstanceMaterial(std::size_t slot) const { return slot < slots_.size() && slots_[slot].instance; }

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    emitted_ += count;
    // Only the live count is capped: with 990 live and a maximum of 1000, Emit(20) gives 1000 live
    // but adds 20 to emitted_.
    particleCount_ = std::min(particleCount_ + count, std::max(main.maxParticles, 0));
}

}  // namespace engine
