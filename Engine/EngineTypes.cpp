/*
 * Registers the engine's own types with the registry it is handed, in one function that holds no
 * state. Those headers are included here alone, since the function's own header only declares the
 * registry's name.
 */
#include "Engine/EngineTypes.h"

#include "Engine/Animation/AimSolver.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/LookAtSolver.h"
#include "Engine/Animation/SpringBone.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/FollowCamera.h"
#include "Engine/Graphics/GroundShadow.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/StripRenderer.h"
#include "Engine/Graphics/TileRenderer.h"
#include "Engine/Loading/TypeRegistry.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Media/VideoPlayer.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Joint.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Event.h"
#include "Engine/Scene/Variable.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/EventSystem.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Pulse.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Scrollbar.h"

namespace Engine {

// Fills the caller's registry and keeps nothing of it. An engine type left out of these lists is
// not registered by this call.
void AddEngineTypes(TypeRegistry& types)
{
    // These two tie a type to a file ending and not to a name.
    types.AddFileType<AudioClip>(".ogg");
    types.AddFileType<Picture>(".svg");

    // Here the name is given as text beside the type. Several are instances of one template, so
    // Listener<int> goes by IntGameEventListener; changing the text changes the name that content
    // has to use.
    types.Add<GameEvent>("GameEvent");
    types.Add<IntGameEvent>("IntGameEvent");
    types.Add<StringGameEvent>("StringGameEvent");
    types.Add<Listener<>>("GameEventListener");
    types.Add<Listener<int>>("IntGameEventListener");
    types.Add<Listener<std::string>>("StringGameEventListener");
    types.Add<Variable<bool>>("BoolVariable");
    types.Add<Variable<int>>("IntVariable");
    // From here on only the types are listed, with no text for their names.
    types.AddAll<IntCollection, LayerTable>();

    types.AddAll<AimSolver, AnimationController, Animator, LookAtSolver, SpringBone>();
    types.AddAll<Area, Camera, CameraConfiner, CameraDirector, CameraNoise, FollowCamera>();
    types.AddAll<GroundShadow, LineRenderer, Material, MeshRenderer, Model, Outline, ParticleSystem, SpriteRenderer,
                 TileRenderer, TileStyle, TrailRenderer>();
    types.AddAll<AudioSource, VideoImage, VideoPlayer>();
    types.AddAll<BoxCollider, CapsuleCollider, Joint, RigidBody, SphereCollider>();
    types.AddAll<Button, Canvas, EventSystem, Graphic, GraphicRaycaster, Image, Label, Layout, Pulse, RawImage>();
    types.AddAll<ScrollView, Scrollbar>();
}

} // namespace Engine
