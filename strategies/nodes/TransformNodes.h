#pragma once
// Nodes that place, turn and scale an entity's engine transform, branch on
// the distance between two entities, and drive its navigation agent. Angles
// are in degrees; world up is (0, 1, 0). Nodes with AdditionalEntity work on
// that entity when it is connected, else on the graph entity.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Fwd.h"
#include "strategies/graph/GraphModel.h"
#include "strategies/graph/ValueNodes.h"

namespace Strategies {

// The rotation whose forward is `direction` and whose up is closest to world
// up; the identity for a zero direction.
glm::quat LookRotation(const glm::vec3& direction);
// Turns `current` towards `target` by at most `maxDegrees`; lands exactly on
// `target` when the remaining angle fits in the step.
glm::quat RotateTowards(const glm::quat& current, const glm::quat& target, float maxDegrees);

ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "gives the transform of the entity")
class GetTransformNode : public GenericNode<engine::Transform*> {
public:
    NodeLink AdditionalEntity = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetTransformNode"; }
    engine::Transform* Value(Entity* entity) override;
    glm::vec3 Position(Entity* entity);
};

ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "gives the position of the entity's transform")
class GetPositionEngineNode : public GenericNode<glm::vec3> {
public:
    NodeLink AdditionalEntity = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetPositionEngineNode"; }
    glm::vec3 Value(Entity* entity) override;
    // Only pulled: stepping onto it is a graph error.
    void Execute(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::Character, "gives the radius of the entity's navmesh agent")
class GetNavmeshRadius : public GenericNode<float> {
public:
    NodeLink AdditionalEntity = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "GetNavmeshRadius"; }
    float Value(Entity* entity) override;
};

// Without an engine transform nothing is set and Position is not pulled.
ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "SetPositionNode")
class SetPositionNode : public InterDecision {
public:
    NodeLink AdditionalEntity = nullptr;
    NodeLink Position = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "SetPositionNode"; }

protected:
    void Run(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "SetRotationAxisNode")
class SetRotationAxisNode : public InterDecision {
public:
    NodeLink AdditionalEntity = nullptr;
    NodeLink Rotation = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "SetRotationAxisNode"; }

protected:
    void Run(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "SetScaleByVector3Node")
class SetScaleByVector3Node : public InterDecision {
public:
    NodeLink AdditionalEntity = nullptr;
    NodeLink Scale = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "SetScaleByVector3Node"; }

protected:
    void Run(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "RotateToTargetNode")
class RotateInstantNode : public InterDecision {
public:
    NodeLink Target = nullptr;
    NodeLink TransformToRotate = nullptr;
    bool FixYAxis = true;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "RotateInstantNode"; }

protected:
    void Run(Entity* entity) override;
};

// Turns towards Target at RotationSpeed degrees per second of frame time.
ZEMT_DOC(Doc::Strategy, Doc::UniversalNodes, "RotateToTargetNode")
class RotateToTargetNode : public InterDecision {
public:
    NodeLink Target = nullptr;
    NodeLink RotationSpeed = nullptr;
    NodeLink TransformSource = nullptr;
    NodeLink IsRotatingOut = nullptr;  // editor connector
    bool FixYAxis = true;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "RotateToTargetNode"; }
    // Whether the turned transform faces the target (within 0.05 degrees).
    bool IsRotatingComplete(Entity* entity);

protected:
    void Run(Entity* entity) override;

private:
    engine::Transform& Turned(Entity* entity);
};

// Without an agent: the error "we dont have navmesh agent on entity ..."
// is logged and the chain goes on.
ZEMT_DOC(Doc::Strategy, Doc::Character, "SetNavmeshAgentDistance")
class SetNavmeshAgentDistance : public InterDecision {
public:
    NodeLink GetDistance = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "SetNavmeshAgentDistance"; }

protected:
    void Run(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::Character, "SetNavmeshAgentDistance")
class SetNavmeshSpeed : public InterDecision {
public:
    NodeLink GetSpeed = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "SetNavmeshSpeed"; }

protected:
    void Run(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::Character, "SetNavmeshStopingDistance")
class SetNavmeshStopingDistance : public InterDecision {
public:
    NodeLink SetDistance = nullptr;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "SetNavmeshStopingDistance"; }

protected:
    void Run(Entity* entity) override;
};

ZEMT_DOC(Doc::Strategy, Doc::Character, "NavmeshAgentEnableDisableNode")
class NavmeshAgentEnableDisableNode : public InterDecision {
public:
    NodeLink AdditionalEntity = nullptr;
    bool Enable = false;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "NavmeshAgentEnableDisableNode"; }

protected:
    void Run(Entity* entity) override;
};

// Positive when the agent's remaining distance is below RemainingDistance.
ZEMT_DOC(Doc::Strategy, Doc::Character, "decides positive when the navmesh agent is near enough to its destination")
class NavmeshReachDistance : public DilemmaDecision {
public:
    float RemainingDistance = 1.0f;
    std::string TitleOfNode() const override { return "NavmeshReachDistance"; }

protected:
    void Run(Entity* entity) override;
};

// With Less: positive when A and B are closer than Distance; without: when
// they are not.
class Vector3DistanceNode : public DilemmaDecision {
public:
    NodeLink A = nullptr;
    NodeLink B = nullptr;
    NodeLink Distance = nullptr;
    bool Less = true;
    const std::vector<ConnectionField>& ConnectionFields() const override;
    std::string TitleOfNode() const override { return "Vector3 DistanceNode"; }

protected:
    void Run(Entity* entity) override;
};

}  // namespace Strategies
