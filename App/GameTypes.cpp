/*
 * Registers the game's own classes with the engine's TypeRegistry, so that content can name them.
 * Game passes AddGameTypes to the Runtime constructor, so the registry comes from the engine and
 * nothing is stored here. Most types go in through AddAll, which is given no names; a few go in
 * through Add with a name spelt out, and the Kwelo types through a function of their own. Names
 * must not clash across the whole list, even between classes in different namespaces. A class that
 * content is to use needs both a declaration from the includes and a place in one of these calls.
 */
#include "App/GameTypes.h"

#include "App/Settings.h"
#include "Engine/Loading/TypeRegistry.h"
#include "Scripts/AimController.h"
#include "Scripts/Blocks/Bomb.h"
#include "Scripts/Blocks/BreakableBox.h"
#include "Scripts/Blocks/BreakableObjects.h"
#include "Scripts/Blocks/Laser.h"
#include "Scripts/Blocks/MovableBlock.h"
#include "Scripts/Blocks/OutlineBlock.h"
#include "Scripts/Blocks/RotatableBlock.h"
#include "Scripts/Blocks/SpikeTrap.h"
#include "Scripts/CapturePreviewObject.h"
#include "Scripts/Characters/EnemyProperties/Aimable.h"
#include "Scripts/Characters/EnemyProperties/Boss.h"
#include "Scripts/Characters/EnemyProperties/Meleer.h"
#include "Scripts/Characters/EnemyProperties/Movable.h"
#include "Scripts/Characters/EnemyProperties/Quibbon.h"
#include "Scripts/Characters/EnemyProperties/Ranger.h"
#include "Scripts/Characters/EnemyProperties/Shieldable.h"
#include "Scripts/Characters/Gangster/BaseBatGangster.h"
#include "Scripts/Characters/Gangster/BossFatMan.h"
#include "Scripts/Characters/Gangster/ShieldGangster.h"
#include "Scripts/Characters/HarmLessEnemy.h"
#include "Scripts/Characters/Mafia/BazookaMafia.h"
#include "Scripts/Characters/Mafia/BombMafia.h"
#include "Scripts/Characters/Mafia/BossMafiaBazooka.h"
#include "Scripts/Characters/Mafia/BossMafiaLaser.h"
#include "Scripts/Characters/Mafia/ShieldBatonMafia.h"
#include "Scripts/Characters/Mafia/ShieldPistolMafia.h"
#include "Scripts/Characters/Ninja/BossRaidenNinja.h"
#include "Scripts/Characters/Ninja/BossShockWaveNinja.h"
#include "Scripts/Characters/Ninja/KunaiNinja.h"
#include "Scripts/Characters/Ninja/RangerNinja.h"
#include "Scripts/Characters/Ninja/SpearNinja.h"
#include "Scripts/Characters/Quibbon/ArmQuibbon.h"
#include "Scripts/Characters/Quibbon/BossAcidQuibbon.h"
#include "Scripts/Characters/Quibbon/BossZindrakLaser.h"
#include "Scripts/Characters/Quibbon/GeneralQuibbon.h"
#include "Scripts/Characters/Quibbon/ShieldQuibbon.h"
#include "Scripts/HeroSkins/Heads/Scarf.h"
#include "Scripts/Managers/BgManager.h"
#include "Scripts/Managers/CameraManager.h"
#include "Scripts/Managers/CharacterManager.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/LoadingManager.h"
#include "Scripts/Managers/SaveLoad.h"
#include "Scripts/Managers/SoundManager.h"
#include "Scripts/Managers/TimeManager.h"
#include "Scripts/Managers/Tutorial1Level.h"
#include "Scripts/Managers/Tutorial2Level.h"
#include "Scripts/Managers/UiManager.h"
#include "Scripts/Managers/VfxManager.h"
#include "Scripts/Managers/VibrateManager.h"
#include "Scripts/Managers/VideoManager.h"
#include "Scripts/Managers/WeaponManager.h"
#include "Scripts/Monetization&Tracking/KweloTypes.h"
#include "Scripts/OldMonet/MediationAdsManager.h"
#include "Scripts/Panels/HomePanel.h"
#include "Scripts/Panels/InGamePanel.h"
#include "Scripts/Panels/LosePanel.h"
#include "Scripts/Panels/RateUsPanel.h"
#include "Scripts/Panels/SettingPanel.h"
#include "Scripts/Panels/ShopPanel.h"
#include "Scripts/Panels/SkinAlertPanel.h"
#include "Scripts/Panels/TutorialPanel.h"
#include "Scripts/Panels/WinPanel.h"
#include "Scripts/SO/Events/Game Events/FinishLevelGameEvent.h"
#include "Scripts/SO/Events/Game Events/StartLevelGameEvent.h"
#include "Scripts/SO/Events/Listeners/FinishLevelGameEventListener.h"
#include "Scripts/SO/Events/Listeners/StartLevelGameEventListener.h"
#include "Scripts/SO/Variables/FinishLevelVariable.h"
#include "Scripts/SO/Variables/StartLevelVariable.h"
#include "Scripts/Ui/AdsSpinner.h"
#include "Scripts/Ui/Boss/AspectRatio.h"
#include "Scripts/Ui/Boss/Aura.h"
#include "Scripts/Ui/Boss/BossHp.h"
#include "Scripts/Ui/Boss/CountDownDial.h"
#include "Scripts/Ui/CoinText.h"
#include "Scripts/Ui/Combo.h"
#include "Scripts/Ui/EnemyCount.h"
#include "Scripts/Ui/EnemyStatus.h"
#include "Scripts/Ui/GiveWay.h"
#include "Scripts/Ui/Settings/SettingSwitch.h"
#include "Scripts/Ui/Settings/StarButton.h"
#include "Scripts/Ui/Shop/ImageHeroPreview.h"
#include "Scripts/Ui/Shop/ShopItem.h"
#include "Scripts/Ui/Shop/SwipeMenu.h"
#include "Scripts/Ui/WorldPin.h"
#include "Scripts/Weapons/EnemyWeapons/Bazooka.h"
#include "Scripts/Weapons/EnemyWeapons/Bomb.h"
#include "Scripts/Weapons/EnemyWeapons/Boss/BossFatManMissile.h"
#include "Scripts/Weapons/EnemyWeapons/Boss/BossMafiaLaserGun.h"
#include "Scripts/Weapons/EnemyWeapons/Boss/BossMafiaNovaMissile.h"
#include "Scripts/Weapons/EnemyWeapons/BulletPistol.h"
#include "Scripts/Weapons/EnemyWeapons/EnemyWeapon.h"
#include "Scripts/Weapons/EnemyWeapons/ExplosionMissile.h"
#include "Scripts/Weapons/EnemyWeapons/Gun.h"
#include "Scripts/Weapons/EnemyWeapons/NinjaWeapon.h"
#include "Scripts/Weapons/EnemyWeapons/Rocket.h"
#include "Scripts/Weapons/EnemyWeapons/Shield.h"
#include "Scripts/Weapons/EnemyWeapons/Shuriken.h"
#include "Scripts/Weapons/HeroWeapons/KunaiBeacon.h"
#include "Scripts/Weapons/ShockWave.h"
#include "Scripts/Weapons/SpiderSense.h"
#include "Scripts/Weapons/SpiderWeb.h"

namespace App {

// The using directives hold only inside this function, so the lists can use short names without
// opening those namespaces to the rest of App. A short name that two of the opened namespaces both
// declare stops the build only once it is used here, and is then cured by qualifying it.
void AddGameTypes(Engine::TypeRegistry& types)
{
    using namespace Characters;
    using namespace HeroSkins;
    using namespace Kwelo;
    using namespace Managers;

    // The string is the name that the registry receives for these six, so renaming one of the
    // classes leaves its registered name alone, while editing the string changes what content has
    // to say.
    types.Add<StartLevelGameEvent>("StartLevelGameEvent");
    types.Add<StartLevelGameEventListener>("StartLevelGameEventListener");
    types.Add<StartLevelVariable>("StartLevelVariable");
    types.Add<FinishLevelGameEvent>("FinishLevelGameEvent");
    types.Add<FinishLevelGameEventListener>("FinishLevelGameEventListener");
    types.Add<FinishLevelVariable>("FinishLevelVariable");
    // Fills the same registry, so the names added in there must not clash with those added here
    // either.
    Kwelo::AddTypes(types);

    // From here on AddAll gets types and no strings, so each name has to come from the type
    // itself. Renaming a class in these lists therefore also changes the name that content must
    // use for it.
    types.AddAll<LoadingManager, SaveLoad, VideoManager>();
    types.AddAll<BgManager, CameraManager, CharacterManager, GameManager, LevelManager, SoundManager, TimeManager,
                 UiManager, VfxManager, VibrateManager, WeaponManager>();
    // None of these four has a header of its own name among the includes. They are declared in
    // headers included for other types, so an include that looks spare may still be needed by this
    // line.
    types.AddAll<DynamicObjects, Level, SoundData, VfxData>();
    // One call takes types from several namespaces, so a type can stand with the feature it
    // belongs to rather than with its folder.
    types.AddAll<Tutorial1Level, Tutorial2Level, Panels::TutorialPanel, Weapons::SpiderWeb, Weapons::SpiderSense>();
    // Of these seven, only AimController, HarmLessEnemy and KunaiBeacon have an include named
    // after them; the others come in by way of other headers.
    types.AddAll<AimController, BodyPart, HarmLessEnemy, Hero, HeroPreview, Weapons::HeroWeapons::Kunai,
                 Weapons::HeroWeapons::KunaiBeacon>();
    // Scarf alone has an include named after it here.
    types.AddAll<BackDecorateItem, Head, HeadDecorateItem, HeroSkin, HeroSkinManager, Scarf, WomenProp>();
    types.AddAll<CapturePreviewObject, Panels::HomePanel, Ui::LevelTransfer, Ui::LevelTransferData>();
    types.AddAll<Panels::InGamePanel, Panels::WinPanel, Panels::LosePanel>();
    types.AddAll<Panels::RateUsPanel, Panels::SettingPanel, Ui::StarButton, Ui::SettingSwitch>();
    types.AddAll<Panels::ShopPanel, Panels::SkinAlertPanel, Ui::ImageHeroPreview, Ui::ShopItem, Ui::SwipeMenu>();
    types.AddAll<Ui::AdsSpinner, Ui::CoinText, Ui::Combo, Ui::EnemyCount, Ui::EnemyStatus, Ui::GiveWay, Ui::WorldPin>();
    // Boss is a class in EnemyProperties but a namespace in Ui and in Weapons::EnemyWeapons, so
    // the qualifier decides which is meant. AspectRatio and Aura are in Ui itself, although their
    // headers lie in the Ui/Boss folder.
    types.AddAll<EnemyProperties::Boss, Weapons::ShockWave, Ui::Boss::BossHp, Ui::Boss::BossHpItem,
                 Ui::Boss::CountDownDial, Ui::AspectRatio, Ui::Aura>();
    // AdSettings is the asset class from App/Settings.h, which UseAdSettings loads, and not the
    // Services::AdSettings that its Get returns.
    types.AddAll<AdSettings, MediationAdsManager>();
    types.AddAll<Mafia::BazookaMafia, Mafia::BombMafia, Mafia::ShieldBatonMafia, Mafia::ShieldPistolMafia>();
    types.AddAll<Mafia::BossMafiaBazooka, Mafia::BossMafiaLaser, Quibbon::BossZindrakLaser,
                 Weapons::EnemyWeapons::Boss::BossMafiaLaserGun, Weapons::EnemyWeapons::Boss::BossMafiaNovaMissile>();
    // The Bomb in this list takes the plain name, so the block called Bomb cannot go through
    // AddAll as well and is added by itself further down.
    types.AddAll<Weapons::EnemyWeapons::EnemyWeapon, Weapons::EnemyWeapons::Gun, Weapons::EnemyWeapons::Bazooka,
                 Weapons::EnemyWeapons::Shield, Weapons::EnemyWeapons::ExplosionMissile, Weapons::EnemyWeapons::Bomb,
                 Weapons::EnemyWeapons::Rocket, Weapons::EnemyWeapons::BulletPistol, Weapons::EnemyWeapons::NinjaWeapon,
                 Weapons::EnemyWeapons::Shuriken>();
    // Two more EnemyProperties types are registered in other calls: Boss beside the boss's health
    // display, and Quibbon beside the characters of that family.
    types.AddAll<EnemyProperties::Aimable, EnemyProperties::Meleer, EnemyProperties::Movable, EnemyProperties::Ranger,
                 EnemyProperties::Shieldable, EnemyProperties::ShieldZone>();
    types.AddAll<Ninja::RangerNinja, Ninja::KunaiNinja, Ninja::SpearNinja>();
    types.AddAll<Ninja::BossRaidenNinja, Ninja::BossShockWaveNinja>();
    types.AddAll<Gangster::BaseBatGangster, Gangster::ShieldGangster>();
    // The first Quibbon is a class in EnemyProperties, and the other three are reached through a
    // namespace of that name. Opening EnemyProperties with a using directive above would make the
    // plain qualifier ambiguous.
    types.AddAll<EnemyProperties::Quibbon, Quibbon::GeneralQuibbon, Quibbon::ArmQuibbon, Quibbon::ShieldQuibbon>();
    types.AddAll<Gangster::BossFatMan, Quibbon::BossAcidQuibbon, Weapons::EnemyWeapons::Boss::BossFatManMissile>();
    // The enemies' thrown bomb has the same name.
    types.Add<Blocks::Bomb>("Blocks::Bomb");
    // No other type listed in this function shares a last name with these seven, so they need no
    // spelt-out names.
    types.AddAll<Blocks::BreakableBox, Blocks::BreakableObjects, Blocks::Laser, Blocks::MovableBlock,
                 Blocks::OutlineBlock, Blocks::RotatableBlock, Blocks::SpikeTrap>();
}

} // namespace App
