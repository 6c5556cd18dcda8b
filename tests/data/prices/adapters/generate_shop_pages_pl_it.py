#!/usr/bin/env python3
"""Writes the page fixtures of the Polish, Italian, euro and Hungarian shop adapters:
complete pages in each shop's markup with menus, a cookie notice, related
products and footer scripts around the product, written for these tests (not
taken from any shop). Run it from this folder after changing it; the pages are
committed."""
import html
import json

WORDS = {
    "pl": ("Kulki proteinowe Pellet Zanęta Dip Booster Przynęta Kukurydza Konopie Orzech tygrysi Krill Halibut "
           "Ochotka Scopex Truskawka Ananas Wanilia Czosnek Wątroba Mączka rybna").split(),
    "hu": ("Bojli Pellet Etetőanyag Aroma Dip Booster Kukorica Kender Tigrismogyoró Krill Halliszt Vajsav Eper "
           "Ananász Vanília Fokhagyma Máj Méz Csali Horogcsali").split(),
    "it": ("Boilies Pastura Pellet Granaglie Mais Canapa Tigernut Fragola Ananas Vaniglia Krill Calamaro Cozza "
           "Aglio Farina Pesce Miele Liquido Attrattore Innesco").split(),
}


def filler(lang, seed, blocks, price):
    words = WORDS[lang]
    out = []
    for b in range(blocks):
        text = " ".join(words[(seed + b * 7 + i * 3) % len(words)] for i in range(50))
        out.append(f'<div class="product-description-short" data-pos="{b}"><h3>{words[b % len(words)]} {seed}-{b}</h3>'
                   f'<p>{text}</p><span class="price">{price(b)}</span></div>')
    return "\n".join(out)


def page(lang, title, product, related="", blocks=80, seed=1, footer="", head_extra=""):
    menu = "".join(f'<li><a href="/k/{i}">{WORDS[lang][i]}</a><ul>'
                   + "".join(f'<li><a href="/k/{i}/{j}">{WORDS[lang][(i + j) % 20]} {j}</a></li>' for j in range(8))
                   + "</ul></li>" for i in range(12))
    cookie = {"pl": "Ta strona używa plików cookie.", "it": "Questo sito utilizza cookie.",
              "hu": "Ez a weboldal sütiket használ."}[lang]
    return f"""<!DOCTYPE html>
<html lang="{lang}">
<head>
<meta charset="utf-8">
<title>{html.escape(title)}</title>
<link rel="stylesheet" href="/themes/shop/assets/css/theme.css?v=7">
{head_extra}
</head>
<body id="product" class="lang-{lang} page-product">
<div id="cookie-notice" role="dialog"><p>{cookie}</p><button class="cookie-accept">OK</button></div>
<header><nav class="top-menu"><ul>{menu}</ul></nav>
<form method="get" action="/szukaj"><input type="text" name="s"></form></header>
<main id="wrapper">
{product}
<div class="product-description">{filler(lang, seed, blocks, lambda b: "")}</div>
{related}
</main>
<footer><p>{html.escape(footer)}</p></footer>
<script src="/themes/core.js"></script>
<script>window.addEventListener('load',function(){{document.body.classList.add('ready');}});</script>
</body>
</html>
"""


def ld(obj):
    return f'<script type="application/ld+json">{json.dumps(obj, ensure_ascii=False)}</script>'


def tiles(cls, prices):
    return (f'<section class="{cls}"><h2>Polecane</h2>'
            + "".join(f'<article class="product-miniature js-product-miniature"><h3>Produkt {i}</h3>'
                      f'<span class="price">{p}</span></article>' for i, p in enumerate(prices))
            + "</section>")


def write(name, text):
    with open(name, "w", encoding="utf-8") as f:
        f.write(text)


# Sklep Mietus: price block, content drop-down with the selected package, product code.
mietus_product = """
<div class="product-container">
<h1 class="h1 product-title">Kulki proteinowe Krill i Ochotka 20 mm</h1>
<div class="product-prices js-product-prices">
<div class="product__current-price">129,00&nbsp;zł</div>
<div class="showdeliverytime"><span>Wysyłka w 24 godziny, dostawa 2 kg 49,00 zł</span></div>
</div>
<div class="product-information">
<p class="product-reference">Kod produktu: <span itemprop="sku">MT-1234</span></p>
<div class="product-variants">
<label for="group_5">Zawartość (kg)</label>
<select id="group_5" aria-label="Zawartość (kg)" name="group[5]" class="form-control">
<option value="21" title="1" selected="selected">1</option>
<option value="22" title="2,5">2,5</option>
<option value="23" title="5">5</option>
</select>
</div>
<a class="paypo-banner" href="/paypo">Kup teraz, zapłać za 30 dni 99,00 zł</a>
<p class="countdown">Zamów w ciągu 3 godzin</p>
</div>
</div>
"""
mietus_related = ('<section class="product-accessories"><h2>Produkty z tej samej kategorii</h2>'
                  + tiles("featured-products", ["59,00 zł", "249,00 zł", "19,90 zł"]) + "</section>"
                  + ld({"@type": "Product", "name": "Pellet 5 kg", "offers": {"@type": "Offer", "price": "79.00",
                                                                               "priceCurrency": "PLN"}}))
write("sklepmietus_selected_package.html",
      page("pl", "Kulki proteinowe Krill - Sklep Mietus", mietus_product, mietus_related, seed=3,
           footer="Wszystkie ceny zawierają VAT. Koszt dostawy od 14,99 zł."))

# CarpCity: the URL-owned Product, a crossed-out price and the 30-day lowest price beside it.
carpcity_product = (
    '<div class="page-title"><h1>Boilies Krill 1 kg</h1></div>'
    + ld({"@context": "https://schema.org", "@type": "Product", "name": "Boilies Krill 1 kg", "sku": "CC-KR-1",
          "brand": {"@type": "Brand", "name": "Mainline"},
          "offers": {"@type": "Offer", "price": "49.99", "priceCurrency": "PLN",
                     "availability": "https://schema.org/InStock"}})
    + '<div class="product-prices"><span class="regular-price">59,99 zł</span>'
      '<span class="current-price-value" content="49.99">49,99 zł</span>'
      '<div class="gm_omniprice">Najniższa cena z 30 dni: 44,99 zł</div></div>'
      '<p class="shipping-weight">Waga wysyłki: 1,2 kg</p>')
carpcity_related = (tiles("featured-products", ["39,99 zł", "129,00 zł"])
                    + ld({"@type": "Product", "name": "Pellet Halibut 6 mm 5 kg",
                          "offers": {"@type": "Offer", "price": "99.00", "priceCurrency": "PLN"}}))
write("carpcity_product.html",
      page("pl", "Boilies Krill 1 kg | CarpCity", carpcity_product, carpcity_related, seed=5,
           footer="Ceny w PLN zawierają podatek VAT."))

# Pagliarini Fishing: the combinations table, headline price above it, accessories beside it.
def comb_row(name, ref, price, stock):
    return (f'<tr><td class="ctd_cname" data-label="Variante">{name}</td>'
            f'<td class="ctd_reference" data-label="Codice SKU">{ref}</td>'
            f'<td class="ctd_price" data-text="{price.replace(",", ".")}">&euro; {price}</td>'
            f'<td class="ctd_quantity">{stock} pezzi</td>'
            '<td class="ctd_cart"><button>Aggiungi</button></td></tr>')


pagliarini_product = (
    '<h1 class="product-name">Boilies Fragola 20 mm</h1>'
    '<div class="current-price"><span>€ 12,50</span></div>'
    + ld({"@type": "Product", "name": "Boilies Fragola 20 mm", "brand": {"@type": "Brand", "name": "Rivo"}})
    + '<table class="combinationstab"><thead><tr><th>Variante</th><th>Codice</th><th>Prezzo</th><th>Disponibilità</th>'
      '<th></th></tr></thead><tbody>'
    + comb_row("1 kg", "PF-1", "12,50", 10) + comb_row("5 kg", "PF-5", "49,90", 0)
    + comb_row("10 kg", "PF-10", "89,00", 20) + "</tbody></table>")
pagliarini_related = ('<div class="accessories-block"><h2>Potrebbe interessarti</h2><table><tr>'
                      '<td class="ctd_cname">2 kg</td><td class="ctd_price">€ 3,00</td></tr></table></div>')
write("pagliarini_combinations.html",
      page("it", "Boilies Fragola 20 mm - Pagliarini Fishing", pagliarini_product, pagliarini_related, seed=7,
           footer="Prezzi IVA inclusa. Spedizione gratuita sopra € 59,00."))

# Pre-Zoo: one product block whose price list mixes packages with a loose price.
prezoo_product = """
<div class="product-box">
<div class="product-title"><h3>Mais per pastura</h3></div>
<div class="product-description"><p>Mais secco selezionato, ordine minimo 2 confezioni.</p></div>
<div class="product-price"><ul>
<li>CONF. 1 KG &euro; 4,50</li>
<li>CONF. 5 KG € 20,00</li>
<li>Sfuso al kg € 3,90</li>
<li>Contrassegno + € 5,00</li>
</ul></div>
</div>
"""
write("prezoo_conf_tiers.html",
      page("it", "Mais per pastura - Pre-Zoo", prezoo_product, seed=9, footer="Prezzi in EUR, IVA inclusa."))

# Freedom Baits: WooCommerce variations keyed by "Formato", a related loop after the form.
freedom_variations = [
    {"attributes": {"attribute_pa_formato": "1kg"}, "display_price": 12.9, "variation_id": 301, "sku": "FB-1",
     "is_in_stock": True, "weight": "1.2"},
    {"attributes": {"attribute_pa_formato": "5kg"}, "display_price": "49,90", "variation_id": 302, "sku": "FB-5",
     "is_in_stock": False, "weight": "5.4"},
]
freedom_product = (
    '<div class="summary entry-summary"><h1 class="product_title entry-title">Boilies Tutti Frutti</h1>'
    '<p class="price"><span class="woocommerce-Price-amount amount">12,90&nbsp;&euro;</span> &#8211; '
    '<span class="woocommerce-Price-amount amount">49,90&nbsp;&euro;</span></p>'
    '<form class="variations_form cart" data-product_id="300" data-product_variations="'
    + html.escape(json.dumps(freedom_variations), quote=True)
    + '"><table class="variations"><tr><th>Formato</th><td><select name="attribute_pa_formato">'
      '<option value="1kg">1 kg</option><option value="5kg">5 kg</option></select></td></tr></table></form></div>')
freedom_related = ('<section class="related products"><ul class="products woocommerce-loop">'
                   '<li class="product"><h2>Pellet 2,5 kg</h2><span class="price">9,90 €</span></li></ul></section>')
write("freedombaits_formato.html",
      page("it", "Boilies Tutti Frutti - Freedom Baits", freedom_product, freedom_related, seed=11))

# Carp Lab: the product's own JSON-LD, a related product's JSON-LD beside it.
carplab_product = (
    '<h1 class="product-title">Boilies <span>Krill Robin Red 1 kg</span></h1>'
    + ld({"@context": "https://schema.org", "@graph": [
        {"@type": "Product", "name": "Krill Robin Red 1 kg", "gtin13": "8001234567890",
         "offers": {"@type": "Offer", "price": "14,90", "priceCurrency": "EUR", "sku": "CL-KRR-1",
                    "availability": "https://schema.org/InStock"}},
        {"@type": "Product", "name": "Pop-Up Krill 15 mm 50 g",
         "offers": {"@type": "Offer", "price": 6.5, "priceCurrency": "EUR"}}]})
    + '<p class="shipping-banner">Spedizione gratuita sopra 49 € – peso spedizione 1,3 kg</p>')
write("carplab_product.html", page("it", "Krill Robin Red 1 kg - Carp Lab", carplab_product, seed=13))

# La Mincio: the model list with a header row, flavours and one sold-out row.
def model_row(code, model, flavour, pack, price, state):
    return (f'<tr><td data-label="Codice">{code}</td><td data-label="Modello">{model}</td>'
            f'<td data-label="GUSTO">{flavour}</td><td data-label="CONFEZIONE">{pack}</td>'
            f'<td data-label="PREZZO">{price}&nbsp;€</td><td data-label="">{state}</td></tr>')


lamincio_product = (
    '<h1>Boilies Pronti Pesca</h1><div class="short">Boilies pronte per la pesca, confezione sottovuoto.</div>'
    '<h2>Lista dei modelli</h2><div class="table-wrap">'
    '<table class="models"><tr><th>Codice</th><th>Modello</th><th>Gusto</th><th>Confezione</th><th>Prezzo</th><th></th></tr>'
    + model_row("LM-F1", "Boilies 20 mm", "Fragola", "1 kg", "12,50", "Acquista")
    + model_row("LM-A1", "Boilies 20 mm", "Ananas", "1 kg", "12,50", "Esaurito")
    + model_row("LM-F5", "Boilies 20 mm", "Fragola", "5 kg", "49,90", "Acquista")
    + "</table></div>")
write("lamincio_modelli.html", page("it", "Boilies Pronti Pesca - La Mincio", lamincio_product, seed=15))

# Carpbait: a Shopify theme's variant-radios element holding the variants as JSON.
carpbait_variants = [
    {"id": 40111, "title": "1 kg", "option1": "1 kg", "sku": "CB-1", "price": 1290, "available": True},
    {"id": 40112, "title": "5 kg", "option1": "5 kg", "sku": "CB-5", "price": 4990, "available": False},
]
carpbait_product = (
    '<div class="product__info-container"><h1 class="product__title"><span>Boilies Scopex</span></h1>'
    '<div class="price"><span class="price-item">€12,90 EUR</span></div>'
    '<variant-radios class="no-js-hidden" data-section="main" data-url="/products/boilies-scopex">'
    '<fieldset><legend>Confezione</legend><input type="radio" name="Confezione" value="1 kg" checked>'
    '<input type="radio" name="Confezione" value="5 kg"></fieldset>'
    f'<script type="application/json">{json.dumps(carpbait_variants)}</script></variant-radios></div>')
write("carpbait_variant_radios.html", page("it", "Boilies Scopex – Carpbait", carpbait_product, seed=17))


# Sensation Baits: the product form with property rows, a courier table below it.
sensation_product = """
<h1>Sensation Halibut Pellet</h1>
<div class="price-headline">Ár: 4.990 Ft</div>
<form class="product-order-form" id="product_form" method="post" action="/kosar">
<select name="property_id" id="property_select">
<option value="2">5 kg&nbsp;<small>(3.998 Ft/kg)</small></option>
<option value="1">1 kg <br /> (4.990 Ft/kg)</option>
<option value="3">Ajándék póló</option>
</select>
<input type="hidden" name="property_price_1" value="4.990">
<input type="hidden" name="property_price_2" value="19.990|1">
<input type="hidden" name="property_price_3" value="0">
<input type="number" name="quantity" value="1">
</form>
<p class="dosage">Adagolás: 50 g / kg etetőanyag</p>
<h2>Szállítás</h2>
<table class="shipping"><tr><td>Futárszolgálattal</td><td>1.490 Ft</td></tr>
<tr><td><select><option value="9">10 kg</option></select><input name="property_price_9" value="2.990"></td></tr></table>
"""
write("sensationbaits_property_rows.html", page("hu", "Sensation Halibut Pellet", sensation_product, seed=19))

# TTM-Bio: WooCommerce title package, the price in a bdi, an empty mini-cart amount before it.
ttm_product = """
<div class="widget_shopping_cart"><span class="woocommerce-Price-amount amount"><bdi>0&nbsp;Ft</bdi></span></div>
<div class="product type-product instock">
<h1 class="product_title entry-title">Vajsav 1 kg</h1>
<p class="price"><span class="woocommerce-Price-amount amount"><bdi>12&#44;990&nbsp;<span class="woocommerce-Price-currencySymbol">Ft</span></bdi></span></p>
<p class="unit-price">12 990 Ft/kg</p>
<p class="stock in-stock">Raktáron</p>
<div class="sku_wrapper">Cikkszám: TTM-VS-1</div>
</div>
"""
write("ttmbio_title_package.html", page("hu", "Vajsav 1 kg – TTM-Bio", ttm_product, seed=21))

# S-Carp Product: the package selector with a selected option, reviews that mention other prices.
scarp_product = """
<h1>S-Carp Bojli Eper 20 mm</h1>
<section class="termek-ertekeles"><h3>Vélemények</h3>
<p>Az 5 kg-os kiszerelés <span id="KiszerelesAr">17 990 Ft</span> volt a múlt hónapban.</p></section>
<div class="termek-adatok">
<label for="TermekKiszerelesDI">Kiszerelés</label>
<select name="kiszereles" id="TermekKiszerelesDI">
<option value="1">1 kg</option>
<option value="2" selected="selected">2,5 kg</option>
<option value="5">5 kg</option>
</select>
<span class="ar" id="KiszerelesAr">8 490 Ft</span>
<input type="number" name="db" value="3">
</div>
<div class="ertekeles-tartalom">Nagyon jó, 1 kg 3 990 Ft-ért is megérte.</div>
"""
write("scarp_kiszereles.html", page("hu", "S-Carp Bojli Eper 20 mm", scarp_product, seed=23))

# Carpmania Sport: UNAS page, a breadcrumb block first, the package from the current-package link.
carpmania_product = (
    ld({"@context": "https://schema.org", "@type": "BreadcrumbList",
        "itemListElement": [{"@type": "ListItem", "position": 1, "name": "Bojlik"}]})
    + ld({"@context": "https://schema.org", "@type": "Product", "name": "Carpmania Krill bojli",
          "offers": {"@type": "Offer", "price": "12990", "priceCurrency": "HUF",
                     "availability": "https://schema.org/InStock"}})
    + '<h1 class="artdet__name">Carpmania Krill bojli 20 mm</h1>'
      '<div class="artdet__price">12 990 Ft</div><div class="artdet__unit-price">12 990 Ft/kg</div>'
      '<div class="artdet__variants"><a class="variant current" data-is-base="true" href="/spd/CMK-1/Carpmania-Krill-bojli-1kg">1 kg</a>'
      '<a class="variant" href="/spd/CMK-5/Carpmania-Krill-bojli-5kg">5 kg</a></div>'
      '<p class="shipping">Szállítási díj: 1 990 Ft</p>')
write("carpmania_is_base.html", page("hu", "Carpmania Krill bojli", carpmania_product, seed=25))

# CarpHunter: UNAS page, the package in the heading after a per-bag size.
carphunter_product = (
    ld({"@context": "https://schema.org", "@type": "Product", "name": "Pellet 2 kg/zsák 800 g",
        "offers": {"@type": "Offer", "price": "2490", "priceCurrency": "HUF"}})
    + '<h1>Halibut Pellet 2 kg/zsák 800 g</h1><div class="price">2 490 Ft</div>'
      '<div class="loyalty">Hűségpont: 25</div><select class="sibling-weights"><option>5 kg</option></select>')
write("carphunter_h1_package.html", page("hu", "Halibut Pellet 800 g", carphunter_product, seed=27))

# ExtremeFishing: ShopRenter parameter table, an inquiry note in the stock box.
extreme_product = (
    ld({"@context": "https://schema.org", "@type": "Product", "name": "Extreme Dip Eper",
        "offers": {"@type": "Offer", "price": 1990, "priceCurrency": "HUF"}})
    + '<h1>Extreme Dip Eper</h1><div class="product-price">1 990 Ft</div>'
      '<table class="product-parameter-table"><tr><td class="param-label"><strong>Cikkszám:</strong></td><td>XF-D-1</td></tr>'
      '<tr><td class="param-label"><span>Kiszerelés:</span></td><td>150 ml</td></tr>'
      '<tr><td>Kifutás dátuma</td><td>2026.12.31</td></tr></table>'
      '<div class="stock-box">Érdeklődjön telefonon!</div>')
write("extremefishing_parameter_table.html", page("hu", "Extreme Dip Eper", extreme_product, seed=29))
