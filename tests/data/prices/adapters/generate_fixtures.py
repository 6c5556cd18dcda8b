#!/usr/bin/env python3
"""Writes the shop page fixtures of the adapter tests: complete pages in each
platform's markup, with menus, a cookie banner, related products and footer
scripts around the product, written for these tests (not taken from any shop).
Run it from this folder after changing it; the pages are committed."""
import html
import json


def filler(seed, blocks):
    words = ("Boilie Mix Fischmehl Krill Birdfood Liquid Booster Dip Pop-Up Wafter Hookbait Pellets "
             "Partikel Tigernuts Hanf Mais Lachs Muschel Leber Robin Red Betain Amino").split()
    out = []
    for b in range(blocks):
        text = " ".join(words[(seed + b * 7 + i * 3) % len(words)] for i in range(60))
        out.append(f'<div class="related-item" data-pos="{b}"><h3>Produkt {seed}-{b}</h3><p>{text}</p>'
                   f'<span class="price">{4 + b % 20},{(b * 7) % 100:02d} €</span></div>')
    return "\n".join(out)


def page(title, product, lang="de", head_extra="", blocks=120, seed=1, after=""):
    menu = "".join(f'<li><a href="/kategorie/{i}">Kategorie {i}</a><ul>'
                   + "".join(f'<li><a href="/kategorie/{i}/{j}">Unterkategorie {i}.{j}</a></li>' for j in range(8))
                   + "</ul></li>" for i in range(12))
    return f"""<!DOCTYPE html>
<html lang="{lang}">
<head>
<meta charset="utf-8">
<title>{html.escape(title)}</title>
<link rel="stylesheet" href="/wp-content/themes/shop/style.css?ver=6.4">
<script>var shopConfig = {{"ajaxUrl":"/wp-admin/admin-ajax.php","nonce":"a1b2c3"}};</script>
{head_extra}
</head>
<body class="product-template-default single single-product">
<div id="cookie-notice" role="dialog"><p>Diese Website verwendet Cookies. Mit der Nutzung stimmen Sie zu.</p>
<button class="cookie-accept">Akzeptieren</button><button class="cookie-settings">Einstellungen</button></div>
<header><nav class="main-navigation"><ul>{menu}</ul></nav>
<form role="search" action="/"><label>Suche <input type="search" name="s"></label></form></header>
<main id="main">
{product}
<section class="related products"><h2>Ähnliche Produkte</h2>
{filler(seed, blocks)}
</section>
</main>
<footer><p>Alle Preise inkl. MwSt. zzgl. Versand.</p>{after}</footer>
<script src="/wp-includes/js/jquery/jquery.min.js"></script>
<script>jQuery(function($){{$('.cookie-accept').on('click',function(){{$('#cookie-notice').remove();}});}});</script>
</body>
</html>
"""


def woo_form(variations, quote='"'):
    data = json.dumps(variations)
    attr = html.escape(data, quote=True) if quote == '"' else data.replace("'", "&#39;")
    return (f'<form class="variations_form cart" action="/produkt/mix/" method="post" '
            f'data-product_id="77" data-product_variations={quote}{attr}{quote}>'
            '<table class="variations"><tr><th><label for="pa_gewicht">Gewicht</label></th><td>'
            '<select id="pa_gewicht" name="attribute_pa_gewicht"><option value="">Wähle eine Option</option>'
            '<option value="1-kilo">1 Kilo</option><option value="500_g">500 g</option></select></td></tr></table>'
            '<button type="submit" class="single_add_to_cart_button">In den Warenkorb</button></form>')


def jsonld(obj):
    return f'<script type="application/ld+json">{json.dumps(obj)}</script>'


def write(name, text):
    with open(name, "w", encoding="utf-8") as f:
        f.write(text)


# WooCommerce: two weight variations, entity-encoded, currency stated in JSON-LD.
carptime = [
    {"attributes": {"attribute_pa_gewicht": "1-kilo"}, "display_price": 12.5, "display_regular_price": 12.5,
     "variation_id": 101, "sku": "FM-1", "is_in_stock": True, "price_html": "<span>12,50&nbsp;&euro;</span>"},
    {"attributes": {"attribute_pa_gewicht": "500_g"}, "display_price": 7.9, "display_regular_price": 7.9,
     "variation_id": 102, "sku": "", "is_in_stock": True, "price_html": "<span>7,90&nbsp;&euro;</span>"},
]
product_ld = jsonld({"@context": "https://schema.org", "@type": "Product", "name": "Fishmeal Mix",
                     "sku": "FM", "offers": {"@type": "AggregateOffer", "lowPrice": "7.90", "highPrice": "12.50",
                                             "priceCurrency": "EUR"}})
write("woocommerce_weight_variations.html",
      page("Fishmeal Mix – Carptime", '<div class="product"><h1>Fishmeal Mix</h1>' + woo_form(carptime) + "</div>",
           head_extra=product_ld, seed=3))

# A simple WooCommerce product: no variation data, one JSON-LD offer.
write("woocommerce_simple_product.html",
      page("Krill Liquid 500 ml", '<div class="product"><h1>Krill Liquid 500 ml</h1><p class="price">'
           '<span class="amount">9,90&nbsp;&euro;</span></p><button>In den Warenkorb</button></div>',
           head_extra=jsonld({"@type": "Product", "name": "Krill Liquid 500 ml", "sku": "KL-500",
                              "offers": {"@type": "Offer", "price": "9.90", "priceCurrency": "EUR"}}), seed=5))

# Pound shop: sizes in "attribute_weight", currency only in the price markup, one out of stock.
aabaits = [
    {"attributes": {"attribute_weight": "1kg"}, "display_price": "11,99", "variation_id": 5501,
     "sku": "AA-1", "is_in_stock": True, "price_html": "<span>&pound;11.99</span>"},
    {"attributes": {"attribute_weight": "5kg"}, "display_price": 0, "display_regular_price": 49.99,
     "variation_id": 5505, "sku": "AA-5", "is_in_stock": False, "price_html": "<span>&pound;49.99</span>"},
]
write("woocommerce_pound_variations.html",
      page("Krill Boilies", '<div class="product"><h1>Krill Boilies</h1>' + woo_form(aabaits, "'") + "</div>",
           lang="en", seed=7))

# From-price and kilogram options without itemised variation prices.
write("woocommerce_from_price.html",
      page("Tiger Nuts", '<div class="product"><h1>Tiger Nuts</h1><p class="price">ab € 4,90</p>'
           '<select name="menge"><option>1 kg</option><option>5 kg</option></select></div>', seed=9))

# A bot check before the product; and a normal page that mentions the check far down.
challenge = ('<title>Just a moment...</title><div id="cf-wrapper"><script src="/cdn-cgi/challenge-platform/h/b/'
             'orchestrate/jsch/v1"></script></div>')
write("woocommerce_challenge.html", "<!DOCTYPE html><html><head>" + challenge + "</head><body>"
      + filler(11, 60) + "</body></html>")
write("woocommerce_late_challenge_marker.html",
      page("Fishmeal Mix", '<div class="product"><h1>Fishmeal Mix</h1>' + woo_form(carptime) + "</div>",
           head_extra=product_ld, seed=13, after='<!-- challenge-platform and verify you are human -->'))

# Bait Service: quantity tiers written as sentences, sku by microdata.
tiers = """<div class="product-info" itemscope itemtype="http://schema.org/Product">
<h1 itemprop="name">Birdfood Mix</h1>
<span itemprop="sku">AB12</span>
<div itemprop="offers" itemscope itemtype="http://schema.org/Offer">
<meta itemprop="price" content="3,20"><meta itemprop="priceCurrency" content="EUR">
<p class="staffel">Staffelpreise: bei 500 g = 6,40 &euro; pro kg<br>bei 10 kg = 2,95 &euro; pro kg<br>
bei 5 kg = 2,00 &euro; pro l</p></div></div>"""
write("baitservice_tiers.html", page("Birdfood Mix", tiers, seed=15))

variations = """<div class="product-info"><h1>Robin Red Mix</h1>
<p>Artikelnummer: <b>RR-7</b></p>
<meta itemprop="price" content="12,90"><meta itemprop="priceCurrency" content="EUR">
<select name="variation"><option class="variation" value="v1" data-original="1 kg">1 kg</option>
<option class="variation" value="v2">2 kg</option>
<option class="variation" value="v5" data-original="5 kg">5 kg <span class="label-surcharge">+ 40,00 &euro;</span></option>
<option class="variation" value="v0">Bitte wählen</option></select></div>"""
write("baitservice_variations.html", page("Robin Red Mix", variations, seed=17))

single = """<div class="product-info"><h1>Hemp Seed</h1>
<meta itemprop="price" content="7,50"><p>Inhalt: 2,5 kg Beutel. Teuer ist anders.</p></div>"""
write("baitservice_single.html", page("Hemp Seed", single, seed=19, blocks=80))

two_sizes = """<div class="product-info"><h1>Betaine</h1>
<meta itemprop="price" content="9,90"><p>Erhältlich als 5 kg oder als 1 kg Packung.</p></div>"""
write("baitservice_two_sizes.html",
      "<!DOCTYPE html><html><head><title>Betaine</title></head><body>" + two_sizes + "</body></html>")

# JTL: variation packages with price badges in data-content.
def jtl_option(value, text, price):
    content = html.escape(f'<span class="variation-label">{text}</span> <span class="badge variation-badge">{price} &euro;</span>', quote=True)
    return f'<option value="{value}" class="variation" data-content="{content}">{text}</option>'

jtl_variations = ('<div id="product-offer"><h1 class="product-title"><span>Scopex Squid</span> Boilie Mix</h1>'
                  '<span itemprop="sku">SQ-20</span><div class="variations"><select name="eigenschaftwert[12]">'
                  + jtl_option("45", "1 kg", "12,90") + jtl_option("46", "5 kg", "55,00")
                  + '<option value="47" class="variation" data-content="Probe">Probe</option>'
                  + '</select></div><div itemprop="offers"><meta itemprop="price" content="12.90"></div></div>')
write("jtl_variation_packages.html", page("Scopex Squid Boilie Mix", jtl_variations, seed=21))

jtl_bulk = """<div id="product-offer"><h1>Krill Meal</h1><p>Artikelnummer: <span>KM-1</span></p>
<div itemprop="offers" itemscope itemtype="http://schema.org/Offer">
<meta itemprop="priceCurrency" content="EUR">
<span itemprop="priceSpecification" itemscope itemtype="http://schema.org/UnitPriceSpecification">
<meta itemprop="price" content="9,98"><meta itemprop="priceCurrency" content="eur">
<span itemprop="referenceQuantity" itemscope itemtype="http://schema.org/QuantitativeValue">
<meta itemprop="value" content="1"><meta itemprop="unitText" content="kg"></span></span></div>
<table class="bulk-price"><tbody>
<tr class="bulk-price-1"><td>5</td><td><span class="bulk-price-value">8,99</span></td></tr>
<tr class="bulk-price-2"><td>10</td><td><span class="bulk-price-value">7.99 &euro;</span></td></tr>
<tr class="bulk-price-3"><td>ab 25</td><td><span class="bulk-price-value">6,99</span></td></tr>
</tbody></table></div>"""
write("jtl_unit_price_bulk.html", page("Krill Meal", jtl_bulk, seed=23))

# Shopify: product JSON in its script, prices in cents.
def shopify(title, variants):
    data = json.dumps({"id": 99, "title": title, "variants": variants})
    return (f'<div class="product-single"><h1>{html.escape(title)}</h1></div>'
            f'<script type="application/json" id="ProductJson-product-template">{data}</script>')

write("shopify_default_title.html", page("Fishmeal Boilies 1kg", shopify("Fishmeal Boilies 1kg", [
    {"id": 4321, "title": "Default Title", "option1": "Default Title", "price": 1299, "sku": "FB-1", "available": True}]),
    lang="en", seed=25))
write("shopify_variants.html", page("Pineapple Pop-Ups", shopify("Pineapple Pop-Ups", [
    {"id": 11, "title": "500g", "option1": "500g", "price": 799, "sku": "PP-500"},
    {"id": 12, "title": "1kg", "option1": "1kg", "price": "1399", "sku": "PP-1", "available": False},
    {"id": 13, "title": "2kg", "option1": "2kg", "price": 24.99, "sku": "PP-2"},
    {"id": 14, "title": "5kg", "option1": "5kg", "price": "12,99", "sku": "PP-5"}]), lang="en", seed=27))

# John Baker: base mix with and without the hookbait add-on.
johnbaker = [
    {"attributes": {"attribute_pa_weight": "1kg", "attribute_pa_hookbait": "yes"}, "display_price": 15.0,
     "variation_id": 301, "is_in_stock": True, "price_html": "<span>&pound;15.00</span>"},
    {"attributes": {"attribute_pa_weight": "1kg", "attribute_pa_hookbait": "no-thanks"}, "display_price": 11.0,
     "variation_id": 302, "is_in_stock": True, "price_html": "<span>&pound;11.00</span>"},
    {"attributes": {"attribute_pa_weight": "5kg", "attribute_pa_hookbait": "none"}, "display_price": 45.0,
     "variation_id": 303, "is_in_stock": True, "price_html": "<span>&pound;45.00</span>"},
]
write("woocommerce_hookbait_addon.html",
      page("Base Mix", '<div class="product"><h1>Base Mix</h1>' + woo_form(johnbaker) + "</div>", lang="en", seed=29))

# One page per remaining shop, in its platform's markup.
def woo_page(name, title, variations, lang="de", seed=31, head_extra=""):
    write(name, page(title, f'<div class="product"><h1>{html.escape(title)}</h1>' + woo_form(variations) + "</div>",
                     lang=lang, seed=seed, head_extra=head_extra))

eur_ld = lambda title: jsonld({"@type": "Product", "name": title, "offers": {"@type": "AggregateOffer",
                                                                          "priceCurrency": "EUR", "lowPrice": 1}})
woo_page("feedstimulants_sizes.html", "Liver Powder", [
    {"attributes": {"attribute_pa_size": "500-g"}, "display_price": 8.5, "variation_id": 701, "sku": "LP-500"},
    {"attributes": {"attribute_pa_size": "1-kilo"}, "display_price": 15.0, "variation_id": 702, "sku": "LP-1"}],
    seed=33, head_extra=eur_ld("Liver Powder"))
woo_page("carpforce_kilo_labels.html", "Birdfood Red", [
    {"attributes": {"attribute_pa_gewicht": "1-kilo"}, "display_price": "9,90", "variation_id": 801},
    {"attributes": {"attribute_pa_gewicht": "5-kilos"}, "display_price": "44,50", "variation_id": 805}], seed=35)
woo_page("mmbaitservice_liquids.html", "Salmon Oil", [
    {"attributes": {"attribute_menge": "0,5 Liter"}, "display_price": 7.9, "variation_id": 1301},
    {"attributes": {"attribute_menge": "1 Liter"}, "display_price": 13.9, "variation_id": 1302}], seed=37)
woo_page("carpskitchen_gewicht.html", "Tigernut Flour", [
    {"attributes": {"attribute_gewicht": "2,5 kg"}, "display_price": 17.5, "variation_id": 1501}], seed=39)
woo_page("dnabaits_stock.html", "S-Core Boilies", [
    {"attributes": {"attribute_pa_weight": "1kg"}, "display_price": 12.99, "variation_id": 2301, "is_in_stock": True,
     "price_html": "<span>&pound;12.99</span>"},
    {"attributes": {"attribute_pa_weight": "5kg"}, "display_price": 54.99, "variation_id": 2305, "is_in_stock": False,
     "price_html": "<span>&pound;54.99</span>"}], lang="en", seed=41)
write("blakesbaits_simple_product.html",
      page("Hemp Oil 500ml", '<div class="product"><h1>Hemp Oil 500ml</h1><p class="price">&pound;6.50</p></div>',
           lang="en", seed=43, head_extra=jsonld({"@type": "Product", "name": "Hemp Oil 500ml", "sku": "HO-500",
                                                  "offers": {"@type": "Offer", "price": "6.50", "priceCurrency": "GBP"}})))
woo_page("rollinbaits_mass_volume.html", "Krill Range", [
    {"attributes": {"attribute_pa_size": "1kg"}, "display_price": 11.0, "variation_id": 2801},
    {"attributes": {"attribute_pa_size": "500ml"}, "display_price": 9.0, "variation_id": 2802}], lang="en", seed=45)

selfmade = jtl_bulk.replace('content="1"', 'content="500"').replace('content="kg"', 'content="g"').replace(
    "Krill Meal", "Squid Meal").replace("KM-1", "SM-5")
write("jtl_selfmade_grams.html", page("Squid Meal", selfmade, seed=47))
write("shopify_pound_variants.html", page("Tutti Frutti Wafters", shopify("Tutti Frutti Wafters", [
    {"id": 2401, "title": "100g", "option1": "100g", "price": 699, "sku": "TF-100", "available": True},
    {"id": 2402, "title": "250g", "option1": "250g", "price": 1499, "sku": "TF-250", "available": True}]),
    lang="en", seed=49))


# Shops with readers of their own (positions 6 to 26).
shoptet_options = "".join(f'<option value="{v}">{t}</option>' for v, t in
                          [("0", "Bitte wählen"), ("101", "1 kg"), ("105", "5 kg"), ("109", "Probe")])
shoptet_prices = "".join(f'<span class="price-final-holder parameter-dependent noDisplay 12-{v}">{p}</span>' for v, p in
                         [("0", "9,90 &euro;"), ("101", "12,90 &euro;"), ("105", "ab 54,90 €"), ("109", "2,50 €")])
write("rolledbaits_gebinde.html", page("Scopex Boilies", f"""<div class="p-detail" itemscope itemtype="https://schema.org/Product">
<meta itemprop="name" content="Scopex &amp; Krill Boilies 20mm">
<meta itemprop="sku" content="RB-SCX-20">
<h1>Scopex &amp; Krill Boilies 20mm</h1>
<div class="p-final-price-wrapper"><span class="price-standard"><span>14,90 €</span></span>
<strong class="price-final" data-testid="productCardPrice"><span class="price-final-holder">ab 12,90 €</span>{shoptet_prices}</strong></div>
<form action="/action/Cart/addCartItem/" method="post" class="pr-action">
<div class="detail-parameters"><label for="parameterValueId-12">Gebinde</label>
<select name="parameterValueId[12]" id="parameterValueId-12" class="parameter-id-12 surcharge-parameter" data-parameter-id="12">
{shoptet_options}</select></div>
<button type="submit" class="btn btn-conversion add-to-cart-button">In den Warenkorb</button></form></div>""", seed=51))

write("mmbaits_staffelpreise.html", page("Robin Red", """<div id="product_info">
<h1 itemprop="name">Robin Red&reg; 1 kg</h1>
<div class="price-container"><span class="current-price-container">3,90 EUR</span><p class="tax-shipping-text">inkl. 19% MwSt.</p></div>
<div class="graduated-prices"><h4 class="graduated-prices-heading">Staffelpreise</h4><dl>
<dt>1-4 kg</dt><dd>je 3,90 &euro;</dd>
<dt>5&ndash;9 kg</dt><dd>je 3,50 €</dd>
<dt>10-5 kg</dt><dd>je 3,00 €</dd>
<dt>ab 10 kg</dt><dd>je 3,20&nbsp;€</dd>
</dl></div></div>""".replace("&ndash;", "\u2013"), seed=53,
      head_extra=jsonld({"@context": "https://schema.org", "@type": "Product", "name": "Robin Red 1 kg",
                         "offers": {"@type": "Offer", "price": "3.90", "priceCurrency": "EUR"}})))

wix = {"appsWarmupData": {
    "1380b703-ce81-ff05-f115-39571d94dfcd": {"widget-menu": {"menu": {"items": 4}}},
    "1380bba0-253e-a800-a235-88821cf3f8a4": {
        "widgetA": {"catalog": {"product": {"name": "Teaser"}}},
        "widgetB": {"catalog": {"product": {
            "id": "8f7e-1", "name": "Nutty Fishmeal Boilies", "sku": "PB-NF", "currency": "eur", "isInStock": True,
            "price": 12.9, "discountedPrice": 12.9,
            "options": [
                {"title": "Geschmack", "key": "Geschmack", "selections": [{"id": 7, "value": "Nuss"}]},
                {"title": "Auswahl", "key": "Menge", "selections": [{"id": 1, "value": "1 kg"},
                                                                  {"id": 2, "value": "", "key": "5 kg"}]}],
            "productItems": [
                {"id": "item-1", "optionsSelections": [1], "price": "12,90 €", "inventory": {"status": "in_stock"}},
                {"id": "item-2", "optionsSelections": [2], "price": 49.5, "inventory": {"status": "OUT_OF_STOCK"}},
                {"id": "item-3", "optionsSelections": [7, 1], "price": 13.5}]}}}}}}
write("progressive_wix_menge.html", page("Nutty Fishmeal Boilies", f"""<div id="SITE_CONTAINER"><div data-hook="product-page">
<h1 data-hook="product-title">Nutty Fishmeal Boilies</h1><span data-hook="formatted-primary-price">12,90 €</span>
<div data-hook="product-options-inputs"><button>Menge wählen</button></div></div></div>
<script type="application/json" id="wix-warmup-data">{json.dumps(wix)}</script>""", seed=55))

write("prbaits_inhalt_liquid.html", page("Scopex Liquid", """<div class="product type-product product-type-simple">
<h1 class="product_title entry-title">Scopex Liquid</h1>
<p class="price"><span class="woocommerce-Price-amount amount"><bdi>14,90&nbsp;<span class="woocommerce-Price-currencySymbol">&euro;</span></bdi></span></p>
<div class="woocommerce-product-details__short-description"><p>Hochkonzentriertes Liquid.<br>Inhalt: 250 ml</p></div>
<form class="cart" method="post"><button type="submit" name="add-to-cart" value="1201">In den Warenkorb</button></form></div>""",
      seed=57, head_extra='<script type="application/ld+json">{"@context": broken</script>' + jsonld(
          {"@context": "https://schema.org", "@graph": [{"@type": "WebPage", "name": "Scopex Liquid"},
                                                        {"@type": "Product", "name": "Scopex Liquid", "sku": "PR-SCX-250",
                                                         "offers": [{"@type": "Offer", "price": "12.90", "priceCurrency": "EUR",
                                                                     "availability": "https://schema.org/InStock"},
                                                                    {"@type": "Offer", "price": "99.00", "priceCurrency": "EUR"}]}]})))

write("boiliemaschine_og.html", page("Boilie Mix 5 kg | Boiliemaschine", """<div class="product">
<h1 class="product_title entry-title">Boilie Mix&nbsp;<span class="weight">5 kg</span> &#8211; Aquatic</h1>
<p class="price"><span class="amount">40,00 €</span></p></div>""", seed=59,
      head_extra='<meta property="og:type" content="product">'
                 '<meta content="99.00" property="product:price:amount">'
                 '<meta property="product:price:amount" content="40.00">'
                 '<meta property="product:price:currency" content="eur">'))

long_description = "".join(f"<p>Abschnitt {i}: Unsere Krill Boilies werden frisch gerollt, luftgetrocknet und "
                           f"vakuumverpackt. Ideal für lange Sessions an großen Seen und Flüssen.</p>" for i in range(260))
write("carpline24_offer.html", page("Krill Boilies 20mm 5kg", f"""<div id="content">
<div class="product-offer" itemprop="offers" itemscope itemtype="https://schema.org/Offer">
<link itemprop="availability" href="https://schema.org/InStock">
<h1 class="product-title" itemprop="name">Krill Boilies 20mm 5kg</h1>
<meta itemprop="priceCurrency" content="EUR">
<div class="price_wrapper"><strong class="price text-nowrap"><span>24,90 €</span><meta itemprop="price" content="24.90"></strong>
<div class="base_price" itemprop="priceSpecification" itemscope itemtype="https://schema.org/UnitPriceSpecification">
<meta itemprop="price" content="4.98"><span class="value">4,98 € / 1 kg</span></div></div>
<ul class="product-info"><li>Artikelnummer: <span itemprop="sku">CL-KR-5</span></li></ul>
<div class="product-description">{long_description}</div>
</div>
<div class="productbox"><meta itemprop="price" content="9.99"></div>
<form class="buy_form" method="post"><button name="inWarenkorb">In den Warenkorb</button></form></div>""", seed=61))

write("bacarel_sku_pack.html", page("Krill Boilies 5kg", """<div class="product-detail">
<h1>Krill Boilies</h1><div class="price">&pound;49.99</div></div>""", lang="en", seed=63,
      head_extra=jsonld({"@context": "https://schema.org", "@type": "Product", "name": "Krill Boilies", "sku": "BAC-KRILL_5kg",
                         "offers": {"@type": "Offer", "price": "£49.99", "priceCurrency": "gbp",
                                    "availability": "https://schema.org/InStock"}})))

write("specimenbaits_simple.html", page("Tiger Nut Flour", """<div class="product type-product product-type-simple instock">
<h1 class="product_title entry-title">Tiger Nut Flour &amp; Meal</h1>
<p class="price"><span class="woocommerce-Price-amount amount"><bdi><span class="woocommerce-Price-currencySymbol">&pound;</span>12.99</bdi></span></p>
<div class="product_meta"><span class="sku_wrapper">SKU: <span class="sku">SB-TNF-1</span></span></div>
<table class="woocommerce-product-attributes shop_attributes"><tr><th class="label">Origin</th><td><p>Spain</p></td></tr>
<tr><th class="label">Net content</th><td class="value"><p>1kg.</p></td></tr></table></div>""", lang="en", seed=65))

write("ccmoore_weight_variants.html", page("Pacific Tuna Boilies", """<div class="product-detail">
<h1>Pacific Tuna Boilies</h1><p class="price-note">Select a size to see the price</p>
<div class="product-variants"><select name="group[4]" data-product-attribute="4">
<option value="21">1kg</option><option value="22">5kg</option></select></div></div>""", lang="en", seed=67))

sp_config = {"attributes": {
    "93": {"id": "93", "code": "flavour", "options": [{"id": "5", "label": "Mixed Flavours", "products": ["11"]}]},
    "145": {"id": "145", "code": "weight", "options": [
        {"id": "301", "label": "1kg", "products": ["11"]},
        {"id": "302", "label": "5 KG", "products": [12, "13"]},
        {"id": "303", "label": "10kg", "products": ["14"]}]}},
    "template": "<%- data.price %>}", "currencyFormat": "£%s",
    "optionPrices": {"11": {"finalPrice": {"amount": 12.5}}, "12": {"finalPrice": {"amount": "49,99"}},
                     "13": {"finalPrice": {"amount": 1}}},
    "sku": {"11": "TB-1", "12": "TB-5"}}
write("targetbaits_spconfig.html", page("Krill Boilies", f"""<div class="product-info-main">
<h1 class="page-title"><span class="base" itemprop="name">Krill Boilies</span></h1>
<div class="price-box price-final_price"><span class="price">From &pound;12.50</span></div>
<form id="product_addtocart_form"><div class="swatch-opt"></div></form></div>
<script type="text/x-magento-init">{{"[data-role=swatch-options]": {{"Magento_Swatches/js/swatch-renderer": {{"jsonConfig": {{"spConfig": {json.dumps(sp_config)}, "numberToShow": 20}}}}}}}}</script>""",
      lang="en", seed=69))

carp_group = {"@context": "https://schema.org", "@type": "ProductGroup", "name": "Fishmeal Mix", "productGroupID": "7001",
              "hasVariant": [
                  {"@type": "Product", "name": "Fishmeal Mix - 1kg", "sku": "FM-1",
                   "offers": {"@type": "Offer", "price": "14.99", "priceCurrency": "GBP",
                              "availability": "https://schema.org/InStock"}},
                  {"@type": "Product", "name": "Fishmeal Mix - 500ml",
                   "offers": [{"@type": "Offer", "price": 9.5, "priceCurrency": "gbp",
                               "availability": "https://schema.org/BackOrder"}]},
                  {"@type": "Product", "name": "Fishmeal Mix - 1kg / 5kg",
                   "offers": {"@type": "Offer", "price": 60, "priceCurrency": "GBP"}}]}
write("carpcompany_productgroup.html", page("Fishmeal Mix", """<div class="product__info-wrapper">
<h1 class="product__title">Fishmeal Mix</h1><div class="price__regular"><span class="price-item">&pound;9.50 GBP</span></div>
<variant-radios class="no-js-hidden"><fieldset><legend>Size</legend></fieldset></variant-radios></div>""",
      lang="en", seed=71, head_extra=jsonld({"@context": "https://schema.org", "@type": "Organization", "name": "Carp Company"})
      + jsonld(carp_group)))


# Dutch, Belgian and French shops (positions 29 to 40).
def simple_woo(title, body, lang="nl", seed=101, head_extra=""):
    return page(title, f'<div class="product type-product product-type-simple">'
                       f'<h1 class="product_title entry-title">{html.escape(title)}</h1>{body}'
                       '<form class="cart" method="post"><button type="submit" name="add-to-cart">In winkelwagen</button>'
                       '</form></div>', lang=lang, seed=seed, head_extra=head_extra)


write("qq_per_package.html", simple_woo("Tijgernoten Meel", """<p class="price"><span class="woocommerce-Price-amount amount"><bdi><span class="woocommerce-Price-currencySymbol">&euro;</span>12,95</bdi></span></p>
<div class="woocommerce-product-details__short-description"><p>Fijngemalen tijgernoten.</p><p>Per 500 g</p></div>""", seed=101,
      head_extra=jsonld({"@context": "https://schema.org", "@graph": [
          {"@type": "Organization", "name": "Q&Q Baitproducts"},
          {"@type": "Product", "@id": "https://qqbaitproducts.nl/product/tijgernoten-meel/#product",
           "name": "Tijgernoten Meel", "sku": "QQ-TNM-500",
           "description": "Fijngemalen tijgernoten voor boilie mixen.\nPer 500 g\nStaffelkorting vanaf 5 zakken",
           "offers": [{"@type": "Offer", "price": "12,95", "priceCurrency": "eur",
                       "availability": "https://schema.org/InStock"}]}]})))

write("boiliedesign_from_price.html", simple_woo("Betaine HCL", """<p class="price">Vanaf € 4,95</p>
<div class="woocommerce-product-details__short-description"><p>Dosering: 5 g per kg mix.</p></div>""", seed=103))

write("rotterdam_active_variant.html", page("Krill Boilies", """<div class="product-page" id="product-161">
<h1 class="product-title">Krill Boilies</h1>
<div class="spo-items"><div class="single-spo-item spo-active" data-ga-variant="1 kg"><span>1 kg</span></div>
<div class="single-spo-item" data-ga-variant="5 kg"><span>5 kg</span></div></div>
<div class="price-wrap"><span class="price">€8,50</span><span class="price-unit">€0,00 / stuk</span></div>
<a class="btn-cart" href="/cart/add/161/">Toevoegen aan winkelwagen</a></div>""", lang="nl", seed=105,
      head_extra=jsonld({"@context": "https://schema.org", "@type": "Product", "name": "Krill Boilies", "sku": "RV-KR",
                         "url": "https://www.rotterdamvisaas.nl/krill-boilies.html",
                         "offers": {"@type": "Offer", "price": "8.50", "priceCurrency": "EUR",
                                    "url": "https://rotterdamvisaas.nl/krill-boilies.html?id=161",
                                    "availability": "https://schema.org/InStock"}})))

write("basboilie_price_per.html", page("Fishmeal Bulk", """<article class="product">
<h1>Fishmeal <em>Bulk</em></h1>
<pre class="specs">
Gewicht: 1,2 kg verzendgewicht € 9,99
Prijs per kilo
</pre>
<p class="price">€ 6,50</p>
<p>Dosering 10 g per kg.</p></article>""", lang="nl", seed=107))

pf_second = '<div id="product-2002" class="product-detail-related"><h1>Andere Aroma</h1><div class="productview_price"><span class="product-price">€ 9,<sup>95</sup></span></div></div>'
write("powerflavours_split_price.html", page("Scopex Aroma", f"""<section class="product-detail container">
<h1 class="product-title">Scopex <span>Aroma</span></h1>
<div class="productview_code">PF-1001</div>
<div class="productview_price"><span class="label">Prijs excl. btw</span>
<span class="product-price">€ 24,<sup>95</sup></span><span class="per">per kg</span></div>
<div class="description">{"".join(f"<p>Scopex aroma, geconcentreerd, geschikt voor boilies en pellets. Regel {i}.</p>" for i in range(14))}</div>
<table class="staffel"><tr><td>vanaf 5 kg</td><td>€ 22,50</td></tr></table>
{pf_second}
</section>""", lang="nl", seed=109,
      head_extra=jsonld({"@context": "https://schema.org", "@type": "Product", "name": "Scopex Aroma",
                         "offers": {"@type": "Offer", "price": "30.19", "priceCurrency": "EUR",
                                    "availability": "https://schema.org/InStock"}})))

hs_options = "".join([
    '<option value="">Kies een optie</option>',
    '<option value="11" data-price-html="&euro;&nbsp;18,50">2 kilo</option>',
    '<option value="12" data-price-html="€ 6,95">500 gram</option>',
    '<option value="13" data-price-html="€ 1,50">Proefzakje</option>',
    '<option value="14" data-price-html="€ 40">5 kilo</option>'])
write("hengelsport_selector.html", page("Scopex Flavour", f"""<div class="jw-section"><div class="product-page js-product-container" data-is-detail-view="1">
<h1 class="product-page__heading">Scopex Flavour</h1>
<meta itemprop="priceCurrency" content="EUR"><meta itemprop="availability" content="https://schema.org/InStock">
<div class="product__price"><span class="product__price__price">€ 6,95</span></div>
<select class="product__variants-select select" name="variant">{hs_options}</select>
<button class="product__add-to-cart">In winkelwagen</button></div></div>""", lang="nl", seed=111))

db_options = "".join([
    '<option data-role="product-weight" data-weight="1000 g" value="9f1c-1000" data-price="12.50">1 kg</option>',
    '<option data-role="product-weight" data-weight="2500 g" value="9f1c-2500" data-price="27,50" disabled>2,5 kg (uitverkocht)</option>',
    '<option data-role="product-weight" data-weight="" value="9f1c-x" data-price="3.00">Proef</option>'])
write("dreambaits_product_weight.html", page("Tutti Frutti Boilies", f"""<div class="product-detail">
<h1>Tutti Frutti <small>Boilies</small></h1>
<label for="weight">Gewicht</label><select id="weight" name="weight">{db_options}</select>
<label for="diameter">Diameter</label><select id="diameter" name="diameter"><option value="">Kies</option><option value="20">20 mm</option></select>
<button type="submit">Bestellen</button></div>""", lang="nl", seed=113))

write("reniers_kilogramme.html", page("Boilies Scopex 5 kilogramme", """<div class="product-page">
<h1>Boilies Scopex 5 kilogramme</h1><div class="price">€ 24,95</div>
<div class="staffel">Vanaf 3 stuks: € 22,95 per stuk</div></div>""", lang="fr", seed=115,
      head_extra=jsonld({"@context": "https://schema.org", "@type": "Product", "name": "Boilies Scopex 5 kilogramme",
                         "gtin13": "5412345678901", "url": "https://reniersfishing.be/boilies-scopex.html",
                         "offers": {"@type": "Offer", "price": "24,95", "priceCurrency": "EUR",
                                    "url": "http://www.reniersfishing.be/boilies-scopex.html",
                                    "availability": "https://schema.org/InStock"}})))


def presta(title, combination, seed, lang="fr"):
    payload = html.escape(json.dumps(combination, ensure_ascii=False), quote=True)
    return page(title, f"""<div class="product-container">
<h1 class="h1" itemprop="name">{html.escape(title)}</h1>
<div class="product-variants"><div class="product-variants-item"><span class="control-label">Poids</span>
<ul><li><label><input type="radio" name="group[3]" value="12" checked><span>1kg</span></label></li>
<li><label><input type="radio" name="group[3]" value="13"><span>5kg</span></label></li></ul></div></div>
<div class="tabs"><div class="tab-pane" id="product-details" data-product="{payload}">
<div class="product-reference"><label>Référence</label><span>{combination.get("reference", "")}</span></div></div></div></div>""",
                lang=lang, seed=seed)


write("roule_product_details.html", presta("Bouillettes Scopex", {
    "id_product": 21, "id_product_attribute": 57, "name": "Bouillettes Scopex", "reference": "RTB-SCX",
    "price_amount": 12.5, "price": "12,50 €", "availability": "available",
    "availability_message": "En stock", "attributes": {
        "3": {"id_attribute": "12", "group": "Poids", "name": "1kg"},
        "5": {"id_attribute": "31", "group": "Parfum", "name": "Fraise"}}}, seed=117))

write("ingredientforbaits_variants.html", page("Robin Red", """<div class="product__info-wrapper">
<script type="application/json">{"unrelated": [1, 2]}</script>
<h1 class="product__title">Robin <span>Red</span> Original</h1>
<div class="price"><span class="price-item">€12,99 EUR</span></div>
<variant-radios class="no-js-hidden" data-section="main" data-url="/products/robin-red"><fieldset><legend>Size</legend></fieldset>
<script type="application/json">""" + json.dumps([
    {"id": 3901, "title": "1kg", "option1": "1kg", "price": 1299, "sku": "IFB-RR-1", "available": True},
    {"id": 3902, "title": "2.5kg", "option1": "2.5kg", "price": 2999, "sku": "IFB-RR-2.5", "available": True},
    {"id": 3905, "title": "5kg", "option1": "5kg", "price": 5499, "sku": "IFB-RR-5", "available": False}]) + """</script>
</variant-radios></div>""", lang="en", seed=119))

write("cookcarp_name_pack.html", presta("Farine de poisson 2.5 kg", {
    "id_product": 8, "id_product_attribute": 0, "name": "Farine de poisson 2.5 kg", "reference": "CCC-FP",
    "price_amount": "18,90\u00a0€", "availability": "available", "availability_message": "",
    "quantity": 42, "attributes": []}, seed=121))


# Oxatis, JSON-LD owner, Shoper and Polish shops, and shops that never price (positions 38 to 49).
write("naturalbaits_oxatis.html", page("Huile de saumon", """<div class="PBMainContainer">
<h1 class="PBMainTitle">Huile de saumon</h1>
<div class="PBOptions"><label>Conditionnement</label>
<select name="PDTOPTVALUEID0" class="PBSelect"><option value="101">500 ml</option><option value="102" selected="selected">1&nbsp;Kg</option><option value="103">5 Kg</option></select>
<label>Saveur</label><select name="PDTOPTVALUEID1"><option value="201" selected>2 l</option></select></div>
<div class="PBPrice"><span class="PBSalesPrice">14,50&nbsp;&euro;</span></div>
<p class="PBDescription">Poids logistique : 1,2 kg</p></div>""", lang="fr", seed=131,
      head_extra=jsonld({"@context": "https://schema.org", "@type": "Product", "name": "Huile de saumon",
                         "offers": {"@type": "Offer", "price": "12,90", "priceCurrency": "EUR",
                                    "availability": "https://schema.org/InStock"}})))

write("carpboiliesnatural_maintenance.html", """<!DOCTYPE html>
<html lang="fr"><head><meta charset="utf-8"><title>Carp Boilies Natural</title>
<script type="application/ld+json">{"@type": "Product", "name": "Boilies 1 kg", "offers": {"@type": "Offer", "price": "9.90"}}</script></head>
<body><div class="maintenance-page"><h1>Site en maintenance</h1>
<p>Nous serons bientot de retour. Merci de votre patience.</p></div></body></html>
""")

krill = {"@context": "https://schema.org", "@type": "Product", "name": "Boilies Krill 2.5 kg", "sku": "CC-KR-25",
         "offers": {"@type": "Offer", "price": 14.9, "priceCurrency": "EUR", "availability": "https://schema.org/InStock"}}
write("carpeconcept_owner.html", page("Boilies Krill 2.5 kg", """<div class="product-page">
<h1 class="product-name">Boilies Krill 2.5 kg</h1><p class="price">14,90 €</p>
<p class="installments">ou 3 x 4,97 €</p></div>""", lang="fr", seed=133,
      head_extra=jsonld(krill) + jsonld(krill) + jsonld(
          {"@context": "https://schema.org", "@type": "Product", "name": "Pop-ups Krill 15mm", "sku": "CC-PU-15",
           "offers": {"@type": "Offer", "price": 6.5, "priceCurrency": "EUR"}})))

write("carptarget_shoper.html", page("Kulki proteinowe Scopex 1kg", """<div id="box_productfull" class="box">
<div class="productdetails"><h1 class="name" itemprop="name">Kulki proteinowe Scopex 1kg</h1>
<div class="price"><em class="main-price color">39,99&nbsp;zł</em><span itemprop="price" content="39.99">39,99 zł</span>
<meta itemprop="priceCurrency" content="PLN"><link itemprop="availability" href="http://schema.org/InStock"></div>
<span class="loyalty_points">Za zakup otrzymasz 40 pkt = 4,00 zł</span>
<div class="availability"><span>Dostępność:</span> dostępny</div></div></div>
<div id="box_productdeliveries" class="box"><h3>Koszty dostawy</h3><p>Kurier 14,99 zł</p></div>""", lang="pl", seed=135))

write("carptravel_net_gross.html", page("Pellet halibut 5 kg", """<div class="product">
<h1 id="nazwa_produktu">Pellet halibut 5 kg</h1>
<table class="ceny"><tr><th>Cena netto</th><th>Cena brutto</th></tr><tr><td>81,30 zł</td><td>100,00 zł</td></tr></table>
</div>""", lang="pl", seed=137))

write("dbaits_wordpress.html", """<!DOCTYPE html>
<html lang="pl"><head><meta charset="utf-8"><title>DBaits – Kulki proteinowe</title>
<meta name="generator" content="WordPress 6.4.2">
<link rel="stylesheet" href="/wp-content/themes/dbaits/style.css"></head>
<body class="page-template-default page"><header><nav><ul><li><a href="/kulki/">Kulki</a></li><li><a href="/dipy/">Dipy</a></li></ul></nav></header>
<main><h1>Kulki proteinowe</h1><p>Nasze kulki: Scopex, Ananas, Kryl. Ceny od 39 zł.</p></main>
<footer><p>DBaits</p></footer></body></html>
""")

rock_rows = "".join([
    '<a class="options_prod" href="/p/1"><h3 class="options_name">1 kg</h3><div class="options_prices">'
    '<div class="options_price options_price_org">45,00 zł</div><div class="options_price">39,99 zł</div>'
    '<div class="options_price options_price_min">Najniższa cena z 30 dni: 37,99 zł</div></div></a>',
    '<a class="options_prod" href="/p/2"><h3 class="options_name">1 kg</h3><div class="options_price">39,99 zł</div></a>',
    '<a class="options_prod" href="/p/3"><h3 class="options_name">5 kg</h3><div class="options_price">169,00 zł</div>'
    '<span class="stock">niedostępny</span></a>'])
write("rockworld_options.html", page("Kulki Scopex", f"""<div id="produkt_one_main">
<h1 class="produkt_one_title">Kulki <b>Scopex</b></h1>
<div id="options_list">{rock_rows}</div>
<div class="cross_product"><a class="options_prod" href="/x"><h3 class="options_name">2 kg</h3><div class="options_price">70,00 zł</div></a></div>
</div>""", lang="pl", seed=139))

bz_variations = []
vid = 4700
for flavour in ("truskawka", "ananas", "kryl"):
    for waga, price in (("1-kg", 30.0), ("5-kg", 120.0)):
        vid += 1
        bz_variations.append({"attributes": {"attribute_pa_waga": waga, "attribute_pa_smak": flavour},
                              "display_price": price, "variation_id": vid, "sku": f"BZ-{flavour[:3].upper()}-{waga}",
                              "is_in_stock": flavour != "kryl"})
write("baitzone_variations.html", page("Kulki proteinowe Mix", f"""<div class="product type-product product-type-variable">
<h1 class="product_title entry-title">Kulki proteinowe Mix</h1>
<p class="price"><span class="woocommerce-Price-amount amount"><bdi>30,00&nbsp;<span class="woocommerce-Price-currencySymbol">&#122;&#322;</span></bdi></span> &ndash; <span class="woocommerce-Price-amount amount"><bdi>120,00&nbsp;zł</bdi></span></p>
<form class="variations_form cart" method="post" data-product_id="47" data-product_variations="{html.escape(json.dumps(bz_variations), quote=True)}">
<table class="variations"><tr><th>Waga</th><td><select name="attribute_pa_waga"><option value="">Wybierz</option><option value="1-kg">1 kg</option><option value="5-kg">5 kg</option></select></td></tr>
<tr><th>Smak</th><td><select name="attribute_pa_smak"><option value="">Wybierz</option><option value="truskawka">Truskawka</option><option value="ananas">Ananas</option><option value="kryl">Kryl</option></select></td></tr></table>
<button type="submit" class="single_add_to_cart_button">Dodaj do koszyka</button></form></div>""", lang="pl", seed=141))

write("massivebaits_sale.html", page("Kulki Tutti Frutti", """<div class="product type-product product-type-simple instock">
<h1 class="product_title entry-title">Kulki Tutti Frutti</h1>
<p class="price"><del aria-hidden="true"><span class="woocommerce-Price-amount amount"><bdi>49,99&nbsp;<span class="woocommerce-Price-currencySymbol">&#122;&#322;</span></bdi></span></del> <ins><span class="woocommerce-Price-amount amount"><bdi>39,99&nbsp;<span class="woocommerce-Price-currencySymbol">&#122;&#322;</span></bdi></span></ins></p>
<div class="woocommerce-product-details__short-description"><p>Opakowanie: 1 kg</p><p>Dostępne opakowania: 1 kg, 5 kg</p></div>
<table class="woocommerce-product-attributes shop_attributes"><tr><th>Waga</th><td><p>1 kg</p></td></tr></table></div>""",
      lang="pl", seed=143, head_extra=jsonld({"@context": "https://schema.org", "@type": "Product", "name": "Kulki Tutti Frutti",
                                             "offers": [{"@type": "Offer", "price": "39.99", "priceCurrency": "PLN"}]})))

write("infinitycarp_product.html", page("Pellet Infinity 2 kg", """<div class="product"><h1>Pellet Infinity 2 kg</h1>
<p class="price">59,00 zł</p><p>Najniższa cena z 30 dni: 55,00 zł</p></div>""", lang="pl", seed=145))
