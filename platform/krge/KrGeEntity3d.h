// Root of the geometry layer's entities: exact kind, kind test and deep copy.
#pragma once

#include <memory>

#include "vemo/krge/KrGeEntityId.h"

class KrGeEntity3d {
public:
    virtual ~KrGeEntity3d();

    // The exact kind id of the object's class.
    virtual KrGe::EntityId type() const = 0;
    // True for the class's own id and for the id of every base class.
    bool isKindOf(KrGe::EntityId id) const;
    // Deep, independent copy of the same class.
    virtual std::unique_ptr<KrGeEntity3d> copy() const = 0;

protected:
    KrGeEntity3d() = default;
    KrGeEntity3d(const KrGeEntity3d&) = default;
    // Not public: no assignment across classes through a base reference.
    KrGeEntity3d& operator=(const KrGeEntity3d&) = default;

    // Base-class part of the kind test; each abstract class adds its own id.
    virtual bool doIsKindOf(KrGe::EntityId id) const;
};
