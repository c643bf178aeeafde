/*
 * Builds the wording of the consent page in one of six languages and puts the ad network's name
 * into it. consent_texts picks a set by language code through texts_in, then fills in the "{0}"
 * marks before it returns the set. Every call builds fresh strings, so a caller may alter its copy
 * without touching another's. A further language needs a function like the six here and a line in
 * texts_in; without that line its code falls back to English.
 */
#include "services/ad_consent_texts.h"

#include "core/strings.h"

namespace services {
namespace {

// In all of them "{0}" stands for the ad network.

ConsentTexts english() {
  // Designated initialisers have to follow the order in which ConsentTexts declares its fields. A
  // text left out becomes an empty string without an error, so a new field must be filled in by
  // hand in all six sets. The 1.12 is the highest scale_modify of the six: French has 1.02, and
  // the other four leave it out and get the default of 1.
  return {
      .header = "Personalize Your Ad Experience",
      .body =
          "Quendrel personalizes your advertising experience using {0}. {0} and its partners may collect and process "
          "personal data, such as device identifiers, location data and other demographic and interest data, to tailor "
          "the ads to you. If you consent, you will see the ads that {0} and its partners judge most relevant to you.",
      .learn_more = "Learn more",
      .body_2 = "By agreeing, you confirm that you are over the age of 16 and would like a personalized ad experience.",
      .yes_button = "YES, I AGREE",
      .no_button = "NO, THANKS YOU",
      .disclaimer = "I understand that I will still see ads, but thay may not be as relevant to my interests.",
      .body_yes =
          "Thank you! You can withdraw your consent at any time: turn on the limiting of ad tracking in your device's "
          "privacy and advertising settings, then restart the app.",
      .body_no =
          "{0} will not collect your data for personalized ads in this app. It will still do so in any other app in "
          "which you allow personalization.",
      .scale_modify = 1.12,
  };
}

// Addresses the reader formally, with "Sie" and "Ihr". No article stands before the network's
// name, but "seine Partner" treats it as masculine or neuter.
ConsentTexts german() {
  return {
      .header = "Personalisieren Sie Ihr Werbeerlebnis",
      .body =
          "Quendrel personalisiert Ihre Werbung mithilfe von {0}. {0} und seine Partner können personenbezogene Daten "
          "wie Gerätekennungen, Standortdaten sowie weitere Angaben zu Demografie und Interessen erheben und "
          "verarbeiten, um die Werbung auf Sie abzustimmen. Wenn Sie zustimmen, sehen Sie die Anzeigen, die {0} und "
          "seine Partner für Sie am passendsten finden.",
      .learn_more = "Mehr erfahren",
      .body_2 =
          "Mit Ihrer Zustimmung bestätigen Sie, dass Sie mindestens 16 Jahre alt sind und personalisierte Werbung "
          "wünschen.",
      .yes_button = "JA, ICH STIMME ZU",
      .no_button = "NEIN, DANKE",
      .disclaimer =
          "Mir ist bewusst, dass ich weiterhin Werbung sehe, die aber vielleicht weniger zu meinen Interessen passt.",
      .body_yes =
          "Vielen Dank! Sie können Ihre Zustimmung jederzeit widerrufen: Schalten Sie in den Datenschutz- und "
          "Werbeeinstellungen Ihres Geräts die Beschränkung des Werbe-Trackings ein und starten Sie die App neu.",
      .body_no =
          "{0} erhebt in dieser App keine Daten für personalisierte Werbung. In anderen Apps, in denen Sie die "
          "Personalisierung erlauben, geschieht dies weiterhin.",
  };
}

// Addresses the reader as "vous"; the disclaimer and the yes button are in the first person, as
// the reader's own statement. The apostrophes are the typographic ’, so the font needs that glyph
// besides the accented letters.
ConsentTexts french() {
  return {
      .header = "Personnaliser votre expérience publicitaire",
      .body =
          "Quendrel personnalise vos publicités à l’aide de {0}. {0} et ses partenaires peuvent collecter et traiter "
          "des données personnelles, comme les identifiants de l’appareil, la localisation et d’autres données "
          "démographiques ou liées à vos centres d’intérêt, afin d’adapter les publicités. Si vous acceptez, vous "
          "verrez celles que {0} et ses partenaires jugent les plus pertinentes pour vous.",
      .learn_more = "En savoir plus",
      .body_2 = "En acceptant, vous confirmez avoir plus de 16 ans et souhaiter des publicités personnalisées.",
      .yes_button = "OUI, J’ACCEPTE",
      .no_button = "NON, MERCI",
      .disclaimer =
          "Je comprends que je verrai toujours des publicités, mais qu’elles correspondront peut-être moins à mes "
          "centres d’intérêt.",
      .body_yes =
          "Merci ! Vous pouvez retirer votre consentement à tout moment : activez la limitation du suivi publicitaire "
          "dans les réglages de confidentialité et de publicité de votre appareil, puis redémarrez l’application.",
      .body_no =
          "{0} ne collectera pas vos données pour personnaliser les publicités dans cette application, mais le fera "
          "dans toute autre application où vous l’autorisez.",
      .scale_modify = 1.02,
  };
}

// Addresses the reader as "tu". The name never follows an article or a joined preposition, whose
// form in Italian would depend on the first letter of the name.
ConsentTexts italian() {
  return {
      .header = "Personalizza la tua esperienza con gli annunci",
      .body =
          "Quendrel personalizza i tuoi annunci tramite {0}. {0} e i suoi partner possono raccogliere e trattare dati "
          "personali, come identificativi del dispositivo, posizione e altri dati demografici e sugli interessi, per "
          "adattare gli annunci a te. Se acconsenti, vedrai gli annunci che {0} e i suoi partner ritengono più "
          "pertinenti per te.",
      .learn_more = "Maggiori informazioni",
      .body_2 = "Accettando, confermi di avere più di 16 anni e di desiderare annunci personalizzati.",
      .yes_button = "SÌ, ACCETTO",
      .no_button = "NO, GRAZIE",
      .disclaimer =
          "Comprendo che vedrò comunque degli annunci, ma che potrebbero essere meno vicini ai miei interessi.",
      .body_yes =
          "Grazie! Puoi revocare il consenso in qualsiasi momento: attiva la limitazione del tracciamento "
          "pubblicitario nelle impostazioni di privacy e pubblicità del dispositivo, poi riavvia l’app.",
      .body_no =
          "{0} non raccoglierà i tuoi dati per gli annunci personalizzati in questa app, ma lo farà nelle altre app in "
          "cui consenti la personalizzazione.",
  };
}

// Addresses the reader as "tú". The name stands without an article throughout, so its gender does
// not matter.
ConsentTexts spanish() {
  return {
      .header = "Personaliza tu experiencia de publicidad",
      .body =
          "Quendrel personaliza tu publicidad mediante {0}. {0} y sus socios pueden recopilar y tratar datos "
          "personales, como identificadores del dispositivo, ubicación y otros datos demográficos y de intereses, para "
          "adaptar los anuncios a ti. Si das tu consentimiento, verás los anuncios que {0} y sus socios consideren más "
          "relevantes para ti.",
      .learn_more = "Saber más",
      .body_2 = "Al aceptar, confirmas que tienes más de 16 años y que deseas publicidad personalizada.",
      .yes_button = "SÍ, ACEPTO",
      .no_button = "NO, GRACIAS",
      .disclaimer = "Entiendo que seguiré viendo anuncios, pero que quizá se ajusten menos a mis intereses.",
      .body_yes =
          "¡Gracias! Puedes retirar tu consentimiento cuando quieras: activa la limitación del seguimiento "
          "publicitario en los ajustes de privacidad y publicidad de tu dispositivo y reinicia la aplicación.",
      .body_no =
          "{0} no recopilará tus datos para personalizar los anuncios en esta aplicación, pero sí en cualquier otra en "
          "la que permitas la personalización.",
  };
}

// The name carries a feminine article here ("da {0}", "A {0}"), so a name taken as masculine would
// need changes in both body and body_no. The wording is Brazilian ("você", "aplicativo") and
// serves every device whose code is "pt".
ConsentTexts portuguese() {
  return {
      .header = "Personalizar a Sua Experiência com os Anúncios",
      .body =
          "Quendrel personaliza os seus anúncios por meio da {0}. A {0} e seus parceiros podem coletar e tratar dados "
          "pessoais, como identificadores do dispositivo, localização e outros dados demográficos e de interesses, "
          "para adaptar os anúncios a você. Se concordar, você verá os anúncios que a {0} e seus parceiros "
          "considerarem mais relevantes.",
      .learn_more = "Saiba mais",
      .body_2 = "Ao concordar, você confirma que tem mais de 16 anos e que deseja anúncios personalizados.",
      .yes_button = "SIM, CONCORDO",
      .no_button = "NÃO, OBRIGADO",
      .disclaimer =
          "Entendo que continuarei vendo anúncios, mas que eles podem ser menos relevantes para os meus interesses.",
      .body_yes =
          "Obrigado! Você pode retirar o seu consentimento a qualquer momento: ative a limitação do rastreamento de "
          "anúncios nos ajustes de privacidade e publicidade do dispositivo e reinicie o aplicativo.",
      .body_no =
          "A {0} não coletará os seus dados para anúncios personalizados neste aplicativo, mas fará isso em outros "
          "aplicativos em que você permitir a personalização.",
  };
}

// Compares the whole code, case included: "de" gives German, while "DE" or "de-AT" matches no line
// and ends in English. The caller therefore has to pass the bare code in lower case.
ConsentTexts texts_in(std::string_view language) {
  if (language == "de") return german();
  if (language == "fr") return french();
  if (language == "it") return italian();
  if (language == "es") return spanish();
  if (language == "pt") return portuguese();
  // Also serves "en", which has no line of its own.
  return english();
}

}  // namespace

// The name is copied into strings that the result owns, so neither view has to outlive the call.
ConsentTexts consent_texts(std::string_view language, std::string_view ad_network) {
  ConsentTexts texts = texts_in(language);
  // The loop goes over pointers because a list of the strings themselves would hold copies, and
  // the changes would be lost with them. In each of the six sets the mark occurs three times in
  // body and once in body_no; with a network called X, "{0} and its partners" becomes "X and its
  // partners". A mark written into any other field would stay unfilled unless that field joins
  // this list.
  for (std::string* text : {&texts.body, &texts.body_no}) *text = core::string_replace_all(*text, "{0}", ad_network);
  return texts;
}

}  // namespace services
