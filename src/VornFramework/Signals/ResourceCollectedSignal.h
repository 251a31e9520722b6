#pragma once

namespace VornFramework::Data {
// Resource kinds are data assets; the asset's identity is the kind, so the signal points at it.
class ResourceData;
}  // namespace VornFramework::Data

namespace VornFramework::Signals {

/// `Amount` units of the kind `ResourceData` were collected into the wallet.
class ResourceCollectedSignal {
public:
    ResourceCollectedSignal(Data::ResourceData* resourceData, int amount)
        : _resourceData(resourceData), _amount(amount) {}
    Data::ResourceData* ResourceData() const { return _resourceData; }
    int Amount() const { return _amount; }

private:
    Data::ResourceData* _resourceData;
    int _amount;
};

}  // namespace VornFramework::Signals
